#pragma once

class QApplication;
struct CommandLine;

// The program's start: refuses a second copy (handing it the number of a
// --dial or a phone link), loads the settings and the data set, puts up the
// main window and runs until the program ends.
int runProgram(QApplication &app, const CommandLine &command);
