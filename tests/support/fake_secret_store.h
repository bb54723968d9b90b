#pragma once
// A secret store in memory, for tests of the windows that keep passwords.

#include "platform/secret_store.h"

#include <QTimer>

#include <map>

class FakeSecretStore : public platform::SecretStore {
public:
  std::map<QString, QString> passwords;

  std::optional<QString> readPassword(const QString &key, QString * = nullptr) override {
    const auto it = passwords.find(key);
    if (it == passwords.end()) return std::nullopt;
    return it->second;
  }
  void readPasswordLater(const QString &key, PasswordRead done) override {
    const std::optional<QString> password = readPassword(key);
    QTimer::singleShot(0, [password, done = std::move(done)] { done(password, {}); });
  }
  platform::SecretResult writePassword(const QString &key, const QString &password) override {
    passwords[key] = password;
    return {true, {}};
  }
  platform::SecretResult deletePassword(const QString &key) override {
    passwords.erase(key);
    return {true, {}};
  }
};
