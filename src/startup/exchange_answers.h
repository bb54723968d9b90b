#pragma once
// --export and --import: run against the data set in use without a display
// and without starting the program; a running copy is told to show what an
// import added.

#include "startup/command_line.h"
#include "store/folders.h"

// The exit code: 0 done, kExitRefused when nothing could be done.
int answerExchange(const CommandLine &command);

// A start that writes the data set without the window takes the day's
// snapshot first too, and says on the terminal when it cannot.
void takeDailySnapshotsHere();

// The folder of the data set a start with `folders` would use.
QString dataFolderInUse(const Folders &folders);
