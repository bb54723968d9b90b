#pragma once
// What a group's file holds, as the picker, a group move and the snapshots list see it.

#include "store/records.h"

#include <QString>

// Whether a record holds anything a person entered: a name, number or email
// in its main entry or in any additional entry.
bool holdsText(const ContactRecord &record);

// How many of the group's slots hold a contact, read from its group file
// without creating it, following a link or reading past its 30 records:
// 0 when the file is not there. A file that is not a regular file throws
// DataFileError.
int contactsInGroupFile(const QString &folder, int group);
