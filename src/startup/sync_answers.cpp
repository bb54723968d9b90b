#include "startup/sync_answers.h"
#include "ui/program_language.h"

#include "platform/program_module.h"
#include "platform/reload_channel.h"
#include "platform/secret_store.h"
#include "startup/exchange_answers.h"
#include "startup/terminal_refusal.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "sync/sync_run.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include <termios.h>
#include <unistd.h>

namespace {

int syncNow(const Folders &folders, bool allowMassDelete) {
  const auto secrets = platform::desktopSecretStore();
  takeDailySnapshotsHere(); // a pass that writes is the day's first write as any other
  const SyncRun run = runConfiguredSync(folders, *secrets, allowMassDelete);
  if (!run.refusal.isEmpty()) return refuseOnTerminal(run.refusal);
  std::printf("%s\n", qPrintable(syncReportText(run.report)));
  if (run.report.massDeleteHeld > 0)
    std::printf("%s\n", qPrintable(language::text("SyncAnswers", "To remove them here too, run: %1")
                                        .arg(QStringLiteral("telvarin --sync-now --allow-mass-delete"))));
  if (run.report.downloaded > 0 || run.report.deletedHere > 0) platform::askRunningCopyToReload();
  return run.report.failure ? kExitRefused : 0;
}

// The password line from standard input; typed at a terminal, it is not
// shown on the screen.
QString passwordFromStandardInput() {
  termios shown{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &shown) == 0;
  if (terminal) {
    std::fprintf(stderr, "Password: ");
    std::fflush(stderr);
    termios hidden = shown;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  }
  QTextStream in(stdin);
  const QString password = in.readLine();
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    std::fprintf(stderr, "\n");
  }
  return password;
}

int syncSetup(const CommandLine &command, const Folders &folders) {
  SyncSettings settings = loadSyncSettings(folders.privateData);
  settings.url = QString::fromStdString(command.syncUrl);
  settings.user = QString::fromStdString(command.syncUser);
  settings.commonSet = command.syncCommon;
  if (const auto problem = addressBookUrlProblem(settings.url)) return refuseOnTerminal(*problem);
  const QString password = passwordFromStandardInput();
  if (password.isEmpty()) return refuseOnTerminal(QCoreApplication::translate("SyncAnswers", "No password was given on standard input."));
  const auto secrets = platform::desktopSecretStore();
  if (const auto stored = secrets->writePassword(passwordKey(settings), password); !stored.ok)
    return refuseOnTerminal(platform::secretStoreFailureText(QCoreApplication::translate("SyncAnswers", "The secret store did not keep the password: %1"), stored.error));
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
    return command.action == CommandLine::Action::SyncNow ? syncNow(folders, command.allowMassDelete)
                                                          : syncSetup(command, folders);
  } catch (const DataFileError &e) {
    return refuseOnTerminal(e);
  }
}
