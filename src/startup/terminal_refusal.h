#pragma once

#include <QString>

class DataFileError;

// Says why a command-line answer did nothing, on standard error in the
// program's own words, and gives the exit code for it (kExitRefused).
int refuseOnTerminal(const QString &why);

// The same for a record file that could not be read or written.
int refuseOnTerminal(const DataFileError &error);
