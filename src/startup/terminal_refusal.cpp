/*
 * Prints a refusal on standard error after the program's name and returns kExitRefused; a
 * DataFileError is turned into its problem text first.
 */
#include "startup/terminal_refusal.h"

#include "startup/command_line.h"
#include "store/data_file.h"
#include "store/save_failure.h"

#include <cstdio>

int refuseOnTerminal(const QString &why) {
  std::fprintf(stderr, "telvarin: %s\n", qPrintable(why));
  return kExitRefused;
}

int refuseOnTerminal(const DataFileError &error) { return refuseOnTerminal(dataFileProblemText(error)); }
