#pragma once
// A secret store in memory, for tests of the windows that keep passwords.

#include "platform/desktop/secret_store.h"

#include <QTimer>

#include <map>

class FakeSecretStore : public platform::SecretStore {
public:
  std::map<QString, QString> passwords;
  // Set, every call fails with it, as a store that is not there does.
  QString failure;

  std::optional<QString> readPassword(const QString &key, QString *error = nullptr) override {
    if (!failure.isEmpty()) {
      if (error) *error = failure;
      return std::nullopt;
    }
    const auto it = passwords.find(key);
    if (it == passwords.end()) return std::nullopt;
    return it->second;
  }
  void readPasswordLater(const QString &key, PasswordRead done) override {
    QString error;
    const std::optional<QString> password = readPassword(key, &error);
    QTimer::singleShot(0, [password, error, done = std::move(done)] { done(password, error); });
  }
  platform::SecretResult writePassword(const QString &key, const QString &password) override {
    if (!failure.isEmpty()) return {false, failure};
    passwords[key] = password;
    return {true, {}};
  }
  platform::SecretResult deletePassword(const QString &key) override {
    passwords.erase(key);
    return {true, {}};
  }
};
