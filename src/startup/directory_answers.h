#pragma once
// --directory-setup, --directory-test and --directory-off: the office
// directory set up, tried and left from the command line, without a display.

#include "startup/command_line.h"

// The exit code: 0 done (or the test found all well), kExitRefused when
// the setup was refused or the test found something wrong.
int answerDirectory(const CommandLine &command);
