#pragma once
// The options that are answered without starting the program or a display:
// --help, --version, --autostart and a wrong command line.

#include "startup/command_line.h"

#include <optional>

// The exit code when `command` is answered here; nothing when the program
// is to start (or to hand a number over).
std::optional<int> answerCommandLine(const CommandLine &command);
