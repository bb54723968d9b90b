// The three ways a secret store fails, told apart from the answers the
// keychain passes on, in the words D-Bus and GNOME Keyring really give.

#include "platform/desktop/secret_store.h"

#include <gtest/gtest.h>

using platform::SecretStoreFailure;

// Each row passes secretStoreFailureOf the two flags and the keychain's message: the no-backend
// flag gives NoStore even with an empty message, the access-denied flag gives NotUnlocked even
// with none, a message about a missing bus or secret service gives NoStore, and any other error
// text gives Refused.
TEST(SecretStoreFailure, TellsNoStoreALockedKeyringAndARefusalApart) {
  const struct {
    const char *what;
    // noBackend and accessDenied are the first two arguments, and message is decoded from UTF-8 so
    // that the curly quotes around the collection path arrive as single characters.
    bool noBackend, accessDenied;
    const char *message;
    SecretStoreFailure expected;
  } cases[] = {
      {"no keychain backend", true, false, "", SecretStoreFailure::NoStore},
      {"a bus without a secret service", false, false,
       "The name org.freedesktop.secrets was not provided by any .service files", SecretStoreFailure::NoStore},
      {"no session bus", false, false, "Cannot autolaunch D-Bus without X11 $DISPLAY", SecretStoreFailure::NoStore},
      {"a bus that is not there", false, false, "Could not connect: No such file or directory",
       SecretStoreFailure::NoStore},
      {"the prompt to create the first keyring dismissed", false, false,
       "Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d",
       SecretStoreFailure::NotUnlocked},
      {"a locked keyring whose prompt was dismissed", false, true, "Cannot create an item in a locked collection",
       SecretStoreFailure::NotUnlocked},
      {"access denied by the user", false, true, "", SecretStoreFailure::NotUnlocked},
      {"the store's own refusal", false, false, "Couldn't write the item: disk full", SecretStoreFailure::Refused},
  };
  // Streaming c.what names the failing row, since every row runs inside one test.
  for (const auto &c : cases)
    EXPECT_EQ(platform::secretStoreFailureOf(c.noBackend, c.accessDenied, QString::fromUtf8(c.message)), c.expected)
        << c.what;
}

// The lead's %1 is filled only with the store's own text; the not-unlocked text is swapped for a
// sentence of its own, and the no-store text comes back unchanged.
TEST(SecretStoreFailure, ALockedKeyringIsSaidOnItsOwnAndARefusalAfterItsLead) {
  const QString lead = QStringLiteral("The secret store did not keep the password: %1");
  EXPECT_EQ(platform::secretStoreFailureText(lead, platform::keyringNotUnlockedSavingText()),
            "The password was not saved: the keyring was not unlocked");
  EXPECT_EQ(platform::secretStoreFailureText(lead, platform::noSecretStoreText()), platform::noSecretStoreText());
  EXPECT_EQ(platform::secretStoreFailureText(lead, QStringLiteral("disk full")),
            "The secret store did not keep the password: disk full");
}
