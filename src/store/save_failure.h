#pragma once
// What the user is told when a save could not be made. The data already on
// disk is always kept, so the texts say what was not saved and why.

#include "store/data_file.h"

#include <QString>

// True for the failures of a disk (or a quota) that is full.
bool isDiskFull(const DataFileError &error);

// What is wrong with a record file, in the program's own words: a link, a
// folder or something other than a plain file where a record file belongs,
// a full disk, or else the file and the system's reason. Said the same for
// a read as for a write.
QString dataFileProblemText(const DataFileError &error);

// Why a save failed: "The disk is full.", a link, or the file and the
// system's reason.
QString saveFailureReason(const DataFileError &error);

// "The disk is full." or the file and the system's reason, followed by
// `whatWasKept` (for example "The contact was not moved.").
QString saveFailureMessage(const DataFileError &error, const QString &whatWasKept);
