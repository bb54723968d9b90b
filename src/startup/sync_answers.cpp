#include "startup/sync_answers.h"
#include "ui/program_language.h"

#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"
#include "platform/running_copy/reload_channel.h"
#include "startup/exchange_answers.h"
#include "startup/password_input.h"
#include "startup/terminal_refusal.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "store/save_failure.h"
#include "sync/sync_run.h"
#include "sync/sync_run_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int) { stopAsked = 1; }

// Tells the running program how far the pass has come, a line at a time:
// often enough to watch, seldom enough to cost nothing beside the pass.
class ProgressLines {
public:
  ProgressLines() { since_.start(); }
  void operator()(const SyncProgress &progress) {
    const bool edge = progress.done == 0 || progress.done == progress.total || progress.stage != last_.stage;
    if (!edge && since_.elapsed() < 100) return;
    since_.restart();
    last_ = progress;
    std::printf("%s\n", encodeSyncProgress(progress).constData());
    std::fflush(stdout);
  }

private:
  QElapsedTimer since_;
  SyncProgress last_;
};

// A pass of the running program, which reads the report on a pipe and
// shows what came down itself. SIGTERM is the program asking the pass to
// stop: it ends after the request under way, keeping what it finished.
int syncNowReported(const Folders &folders, bool allowMassDelete) {
  ::signal(SIGPIPE, SIG_IGN); // a program that ended meanwhile reads no report; the pass is done
  struct sigaction stop {};
  stop.sa_handler = askToStop;
  ::sigemptyset(&stop.sa_mask);
  ::sigaction(SIGTERM, &stop, nullptr);
  const auto secrets = platform::desktopSecretStore();
  takeDailySnapshotsHere();
  PassWatch watch;
  watch.progress = ProgressLines();
  watch.stopAsked = [] { return stopAsked != 0; };
  const SyncRun run = runConfiguredSync(folders, *secrets, allowMassDelete, watch);
  std::printf("%s\n", encodeSyncRun(run).constData());
  return tellSnapshotNoticesAfter(!run.refusal.isEmpty() || run.report.failure ? kExitRefused : 0);
}

int syncNow(const Folders &folders, bool allowMassDelete) {
  const auto secrets = platform::desktopSecretStore();
  takeDailySnapshotsHere(); // a pass that writes is the day's first write as any other
  const SyncRun run = runConfiguredSync(folders, *secrets, allowMassDelete);
  if (!run.refusal.isEmpty()) return tellSnapshotNoticesAfter(refuseOnTerminal(run.refusal));
  std::printf("%s\n", qPrintable(syncReportText(run.report)));
  if (run.report.massDeleteHeld > 0)
    std::printf("%s\n", qPrintable(language::text("SyncAnswers",
                                                  QT_TRANSLATE_NOOP("SyncAnswers", "To remove them here too, run: %1"))
                                       .arg(QStringLiteral("telvarin --sync-now --allow-mass-delete"))));
  if (run.report.downloaded > 0 || run.report.deletedHere > 0) platform::askRunningCopyToReload();
  return tellSnapshotNoticesAfter(run.report.failure ? kExitRefused : 0);
}

int syncSetup(const CommandLine &command, const Folders &folders) {
  SyncSettings settings = loadSyncSettings(folders.privateData);
  settings.url = QString::fromStdString(command.syncUrl);
  settings.user = QString::fromStdString(command.syncUser);
  settings.commonSet = command.syncCommon;
  if (const auto problem = addressBookUrlProblem(settings.url)) return refuseOnTerminal(*problem);
  const QString password = passwordFromStandardInput();
  if (password.isEmpty())
    return refuseOnTerminal(QCoreApplication::translate("SyncAnswers", "No password was given on standard input."));
  const auto secrets = platform::desktopSecretStore();
  if (const auto stored = secrets->writePassword(passwordKey(settings), password); !stored.ok)
    return refuseOnTerminal(platform::secretStoreFailureText(
        QCoreApplication::translate("SyncAnswers", "The secret store did not keep the password: %1"), stored.error));
  saveSyncSettings(folders.privateData, settings);
  return 0;
}

} // namespace

int answerSync(const CommandLine &command) {
  int argc = 1;
  char name[] = "telvarin";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv); // for the network and the secret store; no display is needed
  try {
    const Folders folders = resolveFolders(platform::runningProgramFolder());
    if (command.action == CommandLine::Action::SyncSetup) return syncSetup(command, folders);
    return command.syncReport ? syncNowReported(folders, command.allowMassDelete)
                              : syncNow(folders, command.allowMassDelete);
  } catch (const DataFileError &e) {
    if (command.action != CommandLine::Action::SyncNow || !command.syncReport) return refuseOnTerminal(e);
    SyncRun refused;
    refused.refusal = dataFileProblemText(e);
    std::printf("%s\n", encodeSyncRun(refused).constData());
    return kExitRefused;
  }
}
