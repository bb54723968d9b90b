#include "startup/snapshot_answer.h"

#include "platform/modules/program_module.h"
#include "platform/running_copy/reload_channel.h"
#include "recovery/snapshots.h"
#include "startup/exchange_answers.h"
#include "startup/terminal_refusal.h"
#include "store/data_file.h"
#include "store/folders.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int answerSnapshotRestore(const CommandLine &command) {
  int argc = 1;
  char name[] = "telvarin";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv); // for the local socket; no display is needed
  try {
    const QString program = platform::runningProgramFolder();
    const DataSetInUse dataSet = dataSetInUse(resolveFolders(program));
    if (!dataSet.refusal.isEmpty()) return refuseOnTerminal(dataSet.refusal);
    const QString &folder = dataSet.folder;
    takeDailySnapshotsHere(); // the day's first snapshot, if this is the day's first write
    const recovery::SnapshotRestore result = recovery::restoreSnapshot(
        folder, QString::fromLocal8Bit(command.snapshot.c_str()), QDateTime::currentDateTime());
    std::fprintf(result.ok ? stdout : stderr, "%s%s\n", result.ok ? "" : "telvarin: ", qPrintable(result.text));
    // Even a restore cut short changed files: the running copy shows what is there.
    platform::askRunningCopyToReload();
    return tellSnapshotNoticesAfter(result.ok ? 0 : kExitRefused);
  } catch (const DataFileError &e) {
    return tellSnapshotNoticesAfter(refuseOnTerminal(e));
  }
}
