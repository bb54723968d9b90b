#pragma once
// What the user is told when a save could not be made. The data already on
// disk is always kept, so the texts say what was not saved and why.

#include "store/data_file.h"

#include <QString>

// True for the failures of a disk (or a quota) that is full.
bool isDiskFull(const DataFileError &error);

// "The disk is full." or the file and the system's reason, followed by
// `whatWasKept` (for example "The contact was not moved.").
QString saveFailureMessage(const DataFileError &error, const QString &whatWasKept);
