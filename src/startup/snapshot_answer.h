#pragma once
// --restore-snapshot DAY: puts a day's snapshot of the data set in use back
// without starting the program, and tells the running copy to show it.

#include "startup/command_line.h"

// 0 when the snapshot is back, kExitRefused when nothing was changed.
int answerSnapshotRestore(const CommandLine &command);
