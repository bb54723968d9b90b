/*
 * Answers the command lines that finish without the program's window. Help and version go to
 * standard output, and a wrong command line goes to standard error with kExitWrongCommandLine. The
 * export, import, snapshot, sync, phone and directory actions are handed to their own answer
 * functions. A returned code ends the start with that code; no code means the program goes on to
 * run.
 */
#include "startup/command_answers.h"

#include "platform/desktop/autostart.h"
#include "platform/running_copy/reload_channel.h"
#include "startup/directory_answers.h"
#include "startup/exchange_answers.h"
#include "startup/phone_answers.h"
#include "startup/snapshot_answer.h"
#include "startup/sync_answers.h"
#include "startup/terminal_refusal.h"

#include <QFile>

#include <cstdio>

std::optional<int> answerCommandLine(const CommandLine &command) {
  switch (command.action) {
  case CommandLine::Action::Help: std::fputs(usageText().c_str(), stdout); return 0;
  case CommandLine::Action::Version: std::printf("telvarin %s\n", TELVARIN_VERSION); return 0;
  case CommandLine::Action::Wrong:
    std::fputs(wrongCommandLineText(command.error).c_str(), stderr);
    return kExitWrongCommandLine;
  case CommandLine::Action::Autostart: {
    // The executable's own path is read from the /proc/self/exe link, so the autostart entry
    // starts this executable.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // A failure to change autostart becomes the exit code that refuseOnTerminal() gives.
    if (const auto error = setAutostart(command.autostartOn, executable)) return refuseOnTerminal(*error);
    return 0;
  }
  case CommandLine::Action::Export:
  case CommandLine::Action::Import: return answerExchange(command);
  case CommandLine::Action::RestoreSnapshot: return answerSnapshotRestore(command);
  case CommandLine::Action::SyncNow:
  case CommandLine::Action::SyncSetup: return answerSync(command);
  case CommandLine::Action::PhoneSetup:
  case CommandLine::Action::PhoneTest:
  case CommandLine::Action::PhoneOff: return answerPhone(command);
  case CommandLine::Action::DirectorySetup:
  case CommandLine::Action::DirectoryTest:
  case CommandLine::Action::DirectoryOff: return answerDirectory(command);
  // A desktop shortcut's command: the running copy does it, or this start
  // becomes the running copy with its window up.
  case CommandLine::Action::Show:
    if (platform::askRunningCopyToComeForward()) return 0;
    // No running copy took the request, so this start goes on and becomes the running copy.
    break;
  case CommandLine::Action::Toggle:
    if (platform::askRunningCopyToToggle()) return 0;
    break;
  case CommandLine::Action::Run:
  case CommandLine::Action::Dial: break;
  }
  return std::nullopt;
}
