#pragma once
// --sync-now and --sync-setup: run without a display and without starting
// the program; a running copy is told to show what a pass brought in.

#include "startup/command_line.h"

// The exit code: 0 done, kExitRefused when the pass failed or was refused.
int answerSync(const CommandLine &command);
