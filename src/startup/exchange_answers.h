#pragma once
// --export and --import: run against the data set in use without a display
// and without starting the program; a running copy is told to show what an
// import added.

#include "startup/command_line.h"
#include "store/folders.h"

// The exit code: 0 done, kExitRefused when nothing could be done.
int answerExchange(const CommandLine &command);

// A start that writes the data set without the window takes the day's
// snapshot first too. When it cannot, that is said on the terminal once the
// start is done (tellSnapshotNoticesAfter), and only if the changes were
// saved: the notice says they are.
void takeDailySnapshotsHere();
// Tells the notices held since, when `exitCode` says the start did its
// work, and gives `exitCode` back.
int tellSnapshotNoticesAfter(int exitCode);

// The data set a start with `folders` would use. A user of the common data
// set who cannot write it (a file another member planted or keeps to
// themselves) is not moved to the private one, as the window moves them with
// a word at its start: `refusal` says why, and nothing is to be done.
struct DataSetInUse {
  QString folder;
  QString refusal;
};
DataSetInUse dataSetInUse(const Folders &folders);
