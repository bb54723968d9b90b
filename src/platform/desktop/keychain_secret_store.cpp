#include "platform/desktop/secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace platform {
namespace {

constexpr char kService[] = "telvarin-sync";

// Runs a keychain job to its end in a local event loop.
void finish(QKeychain::Job &job) {
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.setAutoDelete(false);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The job's error as the user reads it: a store that is not there at all
// is said in words the user acts on, whatever part of the way failed.
QString errorOf(const QKeychain::Job &job) {
  if (job.error() == QKeychain::NoBackendAvailable || meansNoSecretStore(job.errorString())) return noSecretStoreText();
  return job.errorString();
}

SecretResult resultOf(const QKeychain::Job &job) {
  if (job.error() == QKeychain::NoError) return {true, {}};
  return {false, errorOf(job)};
}

class KeychainSecretStore : public SecretStore {
public:
  std::optional<QString> readPassword(const QString &key, QString *error) override {
    QKeychain::ReadPasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false); // a password never goes into a plain file
    job.setKey(key);
    finish(job);
    if (job.error() == QKeychain::NoError) return job.textData();
    if (error && job.error() != QKeychain::EntryNotFound) *error = errorOf(job);
    return std::nullopt;
  }

  void readPasswordLater(const QString &key, PasswordRead done) override {
    auto *job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
      if (job->error() == QKeychain::NoError) done(job->textData(), {});
      else done(std::nullopt, job->error() == QKeychain::EntryNotFound ? QString() : errorOf(*job));
    }); // the job deletes itself once finished
    job->start();
  }

  SecretResult writePassword(const QString &key, const QString &password) override {
    QKeychain::WritePasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(password);
    finish(job);
    return resultOf(job);
  }

  SecretResult deletePassword(const QString &key) override {
    QKeychain::DeletePasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false);
    job.setKey(key);
    finish(job);
    if (job.error() == QKeychain::EntryNotFound) return {true, {}};
    return resultOf(job);
  }
};

} // namespace

std::unique_ptr<SecretStore> desktopSecretStore() { return std::make_unique<KeychainSecretStore>(); }

} // namespace platform
