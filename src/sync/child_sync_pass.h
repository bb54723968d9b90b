#pragma once
// A pass in a child process: the program started again as
// `telvarin --sync-now --report`, which takes the data set's lock and keeps
// what it removes exactly as every pass does, and writes its report on its
// standard output, after lines that tell its progress. A child that ends
// without a report (killed, crashed) is a failed pass; what it finished is
// on the disk, and the next pass picks up the rest. A pass asked to stop
// gets SIGTERM and ends after the request under way; one that is still
// running a few seconds later (a server that does not answer) is killed.

#include "sync/sync_pass_launcher.h"

#include <QString>

#include <memory>

class QProcess;

class ChildSyncPass final : public SyncPassLauncher {
public:
  // `program`: the program to run; by default this very program, even when
  // its file was replaced since it started.
  explicit ChildSyncPass(QString program = QStringLiteral("/proc/self/exe"));
  ~ChildSyncPass() override;
  void start(bool allowMassDelete, Done done, Progress progress) override;
  void stop() override;

  static constexpr int kStopGraceMs = 5000;

private:
  void readLines();
  void ended(const SyncRun &run);

  QString program_;
  QProcess *child_ = nullptr;
  Done done_;
  Progress progress_;
  QByteArray report_; // the last line that told no progress
  bool stopped_ = false;
};
