#pragma once
// Where passwords are kept: the desktop's secret store, never a file. The
// program asks for a password by a key and waits for the answer (the store
// may ask the user to unlock it); tests put a store of their own in its place.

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

} // namespace platform
