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

// What the user is told, in place of the store's own error, when no store
// runs that could keep a password (none on the session bus, no session bus,
// or a keyring daemon started by the bus with no keyring to keep them in).
inline QString noSecretStoreText() {
  return QCoreApplication::translate("SecretStore",
                                     "No secret store is running: install and start GNOME Keyring or KWallet, "
                                     "or log in to a desktop that starts one.");
}

// Whether the store's own message says that no store runs. The messages are
// those of D-Bus and of the Secret Service as the keychain passes them on.
inline bool meansNoSecretStore(const QString &storeMessage) {
  for (const char *sign : {"was not provided by any .service files", "Object does not exist at path",
                           "Cannot autolaunch D-Bus", "Could not connect"})
    if (storeMessage.contains(QString::fromUtf8(sign))) return true;
  return false;
}

// `storeError` as the user reads it after `lead` (a text with %1): a store
// that is not there is said on its own, in the words the user acts on.
inline QString secretStoreFailureText(const QString &lead, const QString &storeError) {
  return storeError == noSecretStoreText() ? storeError : lead.arg(storeError);
}

} // namespace platform
