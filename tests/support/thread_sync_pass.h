#pragma once
// Passes run in a thread of the test itself, with the test's secret store:
// the scheduler's timing, telling and asking, against a real server, without
// a program to start as the child.

#include "platform/desktop/secret_store.h"
#include "store/folders.h"
#include "sync/sync_pass_launcher.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

class ThreadSyncPass final : public SyncPassLauncher {
public:
  ThreadSyncPass(Folders folders, platform::SecretStore &secrets) : folders_(std::move(folders)), secrets_(secrets) {}
  ~ThreadSyncPass() override {
    if (worker_) worker_->wait();
    delete worker_;
  }
  void start(bool allowMassDelete, Done done, Progress progress) override {
    stopAsked_ = false;
    PassWatch watch;
    if (progress)
      watch.progress = [progress](const SyncProgress &p) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [progress, p] { progress(p); });
      };
    watch.stopAsked = [this] { return stopAsked_.load(); };
    worker_ = QThread::create(
        [this, allowMassDelete, watch] { run_ = runConfiguredSync(folders_, secrets_, allowMassDelete, watch); });
    QObject::connect(worker_, &QThread::finished, worker_, [this, done = std::move(done)] {
      worker_->deleteLater();
      worker_ = nullptr;
      done(run_);
    });
    worker_->start();
  }
  void stop() override { stopAsked_ = true; }

private:
  Folders folders_;
  platform::SecretStore &secrets_;
  QThread *worker_ = nullptr;
  SyncRun run_;
  std::atomic<bool> stopAsked_{false};
};
