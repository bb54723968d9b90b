#pragma once
// Where passwords are kept: the desktop's secret store, never a file. The
// program asks for a password by a key and waits for the answer (the store
// may ask the user to unlock it); tests put a store of their own in its place.

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

struct SecretResult {
  bool ok = false;
  QString error; // why the store did not answer, for the user
};

class SecretStore {
public:
  virtual ~SecretStore() = default;
  // Nothing when the store holds no password for `key`; `error` is set when
  // the store itself failed.
  virtual std::optional<QString> readPassword(const QString &key, QString *error = nullptr) = 0;
  // The same without waiting: `done` is called later on this thread, with
  // the password or nothing and the store's error.
  using PasswordRead = std::function<void(std::optional<QString> password, QString error)>;
  virtual void readPasswordLater(const QString &key, PasswordRead done) = 0;
  virtual SecretResult writePassword(const QString &key, const QString &password) = 0;
  virtual SecretResult deletePassword(const QString &key) = 0;
};

// The desktop's secret store (the Secret Service over D-Bus, or KWallet).
std::unique_ptr<SecretStore> desktopSecretStore();
// Maps the store's code now, so that a later read (a dial's password) does
// not wait for it.
void loadDesktopSecretStoreAhead();

// What the user is told, in place of the store's own error, when no store
// runs that could keep a password (none on the session bus, no session bus,
// or a keyring daemon started by the bus with no keyring to keep them in).
inline QString noSecretStoreText() {
  return QCoreApplication::translate("SecretStore",
                                     "No secret store is running: install and start GNOME Keyring or KWallet, "
                                     "or log in to a desktop that starts one.");
}

// What the user is told when a store runs but its keyring stayed locked: the
// user dismissed its prompt to unlock it (or to create the first keyring),
// or the prompt could not be shown at all.
inline QString keyringNotUnlockedSavingText() {
  return QCoreApplication::translate("SecretStore", "The password was not saved: the keyring was not unlocked");
}
inline QString keyringNotUnlockedReadingText() {
  return QCoreApplication::translate("SecretStore", "The password was not read: the keyring was not unlocked");
}

// Why the store did not do what it was asked.
enum class SecretStoreFailure {
  NoStore,     // nothing on the session bus keeps passwords
  NotUnlocked, // a store runs, but its keyring was not unlocked or created
  Refused,     // the store answered with an error of its own
};

// Which failure the keychain's answer is: `noBackend` and `accessDenied`
// are its own codes, `storeMessage` the text of D-Bus or of the Secret
// Service as it passes it on.
inline SecretStoreFailure secretStoreFailureOf(bool noBackend, bool accessDenied, const QString &storeMessage) {
  if (noBackend) return SecretStoreFailure::NoStore;
  for (const char *sign : {"was not provided by any .service files", "Cannot autolaunch D-Bus", "Could not connect"})
    if (storeMessage.contains(QString::fromUtf8(sign))) return SecretStoreFailure::NoStore;
  if (accessDenied) return SecretStoreFailure::NotUnlocked;
  // After a dismissed prompt to create the first keyring, GNOME Keyring
  // answers the write with the keyring it would have used; a locked one
  // answers that it is locked.
  for (const char *sign : {"Object does not exist at path", "in a locked collection"})
    if (storeMessage.contains(QString::fromUtf8(sign))) return SecretStoreFailure::NotUnlocked;
  return SecretStoreFailure::Refused;
}

// `storeError` as the user reads it after `lead` (a text with %1): a store
// that is not there, or one that stayed locked, is said on its own, in the
// words the user acts on.
inline QString secretStoreFailureText(const QString &lead, const QString &storeError) {
  if (storeError == noSecretStoreText() || storeError == keyringNotUnlockedSavingText() ||
      storeError == keyringNotUnlockedReadingText())
    return storeError;
  return lead.arg(storeError);
}

} // namespace platform
