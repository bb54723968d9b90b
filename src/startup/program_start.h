#pragma once

class QApplication;

// The program's start: refuses a second copy, loads the settings and the
// data set, puts up the main window and runs until the program ends.
int runProgram(QApplication &app);
