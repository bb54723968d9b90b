/*
 * Loads the sync module's factory entries from the program folder and wraps what they make. The
 * transport is resolved at once, falling back to one whose every send fails with a NoSupport
 * error. The secret store is a proxy that loads the module at its first request and answers with
 * the missing-support message while it cannot. Each failed load also prints that message to
 * stderr.
 */
#include "sync/sync_module.h"

#include "platform/modules/program_module.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

template <typename Entry> Entry loadEntry(const QString &programFolder, const char *name) {
  const platform::ModuleEntry module = platform::loadProgramModule(programFolder, syncModuleName(), name);
  if (!module.entry)
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(
            QCoreApplication::translate("SyncModule", "the sync support cannot be loaded: %1").arg(module.error)));
  // A failed load leaves entry null, so the cast yields a null pointer that each caller tests
  // before calling it.
  return reinterpret_cast<Entry>(module.entry);
}

SyncError noSupport() { return SyncError(SyncError::Kind::NoSupport, noSyncSupportMessage()); }

class NoSyncTransport : public CardDavTransport {
public:
  DavAnswer send(const CardDavAccount &, const QByteArray &, const QUrl &, const QByteArray &,
                 const DavHeaders &) override {
    DavAnswer answer;
    answer.failure = noSupport();
    return answer;
  }
};

// Asks the module for the desktop's store only when a password is first
// wanted: the program holds a store from its start, but most runs never
// sync.
class ModuleSecretStore : public platform::SecretStore {
public:
  explicit ModuleSecretStore(QString programFolder) : programFolder_(std::move(programFolder)) {}

  std::optional<QString> readPassword(const QString &key, QString *error) override {
    if (platform::SecretStore *s = store()) return s->readPassword(key, error);
    if (error) *error = noSyncSupportMessage();
    return std::nullopt;
  }

  void readPasswordLater(const QString &key, PasswordRead done) override {
    if (platform::SecretStore *s = store()) return s->readPasswordLater(key, std::move(done));
    // The callback is queued on the event loop, so even on failure it runs only after
    // readPasswordLater has returned.
    QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt, noSyncSupportMessage()); });
  }

  platform::SecretResult writePassword(const QString &key, const QString &password) override {
    if (platform::SecretStore *s = store()) return s->writePassword(key, password);
    return {false, noSyncSupportMessage()};
  }

  platform::SecretResult deletePassword(const QString &key) override {
    if (platform::SecretStore *s = store()) return s->deletePassword(key);
    return {false, noSyncSupportMessage()};
  }

private:
  // Tried again at each use until it loads: a module installed meanwhile is
  // found.
  platform::SecretStore *store() {
    // store_ stays null after a failed load, so the next call tries again and prints the error
    // again.
    if (!store_)
      if (const auto entry = loadEntry<NewSyncSecretStore>(programFolder_, kSyncSecretStoreEntry))
        store_.reset(entry());
    return store_.get();
  }

  QString programFolder_;
  std::unique_ptr<platform::SecretStore> store_;
};

} // namespace

QString syncModuleName() { return QStringLiteral("telvarin-sync.so"); }

QString noSyncSupportMessage() {
  return QCoreApplication::translate(
             "SyncModule", "Telvarin's sync support (%1) is missing or damaged. Install Telvarin again to sync.")
      .arg(syncModuleName());
}

// The transport is chosen once, here: unlike the store, the fallback returned never retries
// loading the module.
std::unique_ptr<CardDavTransport> syncTransportFrom(const QString &programFolder) {
  if (const auto entry = loadEntry<NewSyncTransport>(programFolder, kSyncTransportEntry))
    return std::unique_ptr<CardDavTransport>(entry());
  return std::make_unique<NoSyncTransport>();
}

std::unique_ptr<platform::SecretStore> syncSecretStoreFrom(const QString &programFolder) {
  return std::make_unique<ModuleSecretStore>(programFolder);
}
