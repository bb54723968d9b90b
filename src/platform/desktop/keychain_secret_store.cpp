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

enum class Asked { Reading, Saving };

// The job's error as the user reads it: a store that is not there at all,
// or one whose keyring stayed locked, is said in words the user acts on,
// whatever part of the way failed; a refusal in the store's own words.
QString errorOf(const QKeychain::Job &job, Asked asked) {
  const bool denied = job.error() == QKeychain::AccessDenied || job.error() == QKeychain::AccessDeniedByUser;
  switch (secretStoreFailureOf(job.error() == QKeychain::NoBackendAvailable, denied, job.errorString())) {
  case SecretStoreFailure::NoStore: return noSecretStoreText();
  case SecretStoreFailure::NotUnlocked:
    return asked == Asked::Saving ? keyringNotUnlockedSavingText() : keyringNotUnlockedReadingText();
  case SecretStoreFailure::Refused: break;
  }
  return job.errorString();
}

SecretResult resultOf(const QKeychain::Job &job, Asked asked) {
  if (job.error() == QKeychain::NoError) return {true, {}};
  return {false, errorOf(job, asked)};
}

class KeychainSecretStore : public SecretStore {
public:
  std::optional<QString> readPassword(const QString &key, QString *error) override {
    QKeychain::ReadPasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false); // a password never goes into a plain file
    job.setKey(key);
    finish(job);
    if (job.error() == QKeychain::NoError) return job.textData();
    if (error && job.error() != QKeychain::EntryNotFound) *error = errorOf(job, Asked::Reading);
    return std::nullopt;
  }

  void readPasswordLater(const QString &key, PasswordRead done) override {
    auto *job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
      if (job->error() == QKeychain::NoError) done(job->textData(), {});
      else done(std::nullopt, job->error() == QKeychain::EntryNotFound ? QString() : errorOf(*job, Asked::Reading));
    }); // the job deletes itself once finished
    job->start();
  }

  SecretResult writePassword(const QString &key, const QString &password) override {
    QKeychain::WritePasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(password);
    finish(job);
    return resultOf(job, Asked::Saving);
  }

  SecretResult deletePassword(const QString &key) override {
    QKeychain::DeletePasswordJob job{QString::fromLatin1(kService)};
    job.setInsecureFallback(false);
    job.setKey(key);
    finish(job);
    if (job.error() == QKeychain::EntryNotFound) return {true, {}};
    return resultOf(job, Asked::Saving);
  }
};

} // namespace

std::unique_ptr<SecretStore> desktopSecretStore() { return std::make_unique<KeychainSecretStore>(); }

// Linked in here: there is nothing to load ahead.
void loadDesktopSecretStoreAhead() {}

} // namespace platform
