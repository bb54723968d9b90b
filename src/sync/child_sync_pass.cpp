#include "sync/child_sync_pass.h"

#include "sync/sync_run_report.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

ChildSyncPass::ChildSyncPass(QString program) : program_(std::move(program)) {}

// A pass still running goes on by itself when the program ends at once; one
// ended here with the program is one killed half-way, which a pass survives.
ChildSyncPass::~ChildSyncPass() {
  if (!child_) return;
  child_->disconnect(); // its end tells nobody now
  delete child_;
}

void ChildSyncPass::start(bool allowMassDelete, Done done, Progress progress) {
  done_ = std::move(done);
  progress_ = std::move(progress);
  report_.clear();
  stopped_ = false;
  child_ = new QProcess;
  QStringList arguments{QStringLiteral("--sync-now"), QStringLiteral("--report")};
  if (allowMassDelete) arguments << QStringLiteral("--allow-mass-delete");
  child_->setProgram(program_);
  child_->setArguments(arguments);
  child_->setStandardInputFile(QProcess::nullDevice());
  // What the child says on the terminal (a module that cannot be loaded) is
  // the program's own.
  child_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(child_, &QProcess::readyReadStandardOutput, child_, [this] { readLines(); });
  QObject::connect(child_, &QProcess::finished, child_, [this] {
    readLines();
    const QByteArray rest = child_->readAllStandardOutput().trimmed();
    const std::optional<SyncRun> run = decodeSyncRun(rest.isEmpty() ? report_ : rest);
    if (run) return ended(*run);
    SyncRun broken;
    if (stopped_) // killed after its grace: stopped all the same
      broken.report.failure.emplace(SyncError::Kind::Stopped,
                                    QCoreApplication::translate("ChildSyncPass", "The pass was stopped."));
    else broken.refusal = QCoreApplication::translate("ChildSyncPass", "The pass ended before it was finished.");
    ended(broken);
  });
  QObject::connect(child_, &QProcess::errorOccurred, child_, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return; // the end is told by finished
    SyncRun none;
    none.refusal =
        QCoreApplication::translate("ChildSyncPass", "No pass could be started: %1").arg(child_->errorString());
    ended(none);
  });
  child_->start();
}

void ChildSyncPass::readLines() {
  while (child_->canReadLine()) {
    const QByteArray line = child_->readLine().trimmed();
    if (const std::optional<SyncProgress> progress = decodeSyncProgress(line)) {
      if (progress_) progress_(*progress);
    } else if (!line.isEmpty()) {
      report_ = line;
    }
  }
}

void ChildSyncPass::stop() {
  if (!child_ || stopped_) return;
  stopped_ = true;
  child_->terminate();
  // Killed, the pass still leaves everything whole: the next one does the rest.
  QTimer::singleShot(kStopGraceMs, child_, [child = child_] { child->kill(); });
}

void ChildSyncPass::ended(const SyncRun &run) {
  child_->deleteLater(); // in the middle of its own signal
  child_ = nullptr;
  const Done done = std::exchange(done_, {});
  if (done) done(run);
}
