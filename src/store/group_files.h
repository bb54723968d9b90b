#pragma once
// Names of the files of a data set and whole-record access to them. A folder
// always ends with "/".

#include "store/records.h"

#include <QString>
#include <QStringList>

#include <optional>

QString groupNamesPath(const QString &folder);
QString groupFilePath(const QString &folder, int group);
QString notesFilePath(const QString &folder, int group, int slot);

// True for the files of group N only: "Group" + N + "." followed by anything
// (so group 1 matches Group1.dat and Group1.7, never Group10.dat).
bool matchesGroupPattern(const QString &fileName, int group);
QStringList groupFileNames(const QString &folder, int group);

// A group file cut short (a damaged copy) reads as if its missing records
// were blank: the empty slots the columns show. Pads `groupBytes` to
// kGroupFileSize so; a record cut in two is completed from a blank one.
void padWithBlankRecords(QByteArray &groupBytes);

ContactRecord readContact(const QString &folder, int group, int slot);
// Writes one record in place. A new group file, or one cut short, is made
// whole first (its missing records blank), in one step no kill cuts short.
void writeContact(const QString &folder, int group, int slot, const ContactRecord &record);
GroupNameRecord readGroupName(const QString &folder, int group);
void writeGroupName(const QString &folder, int group, const GroupNameRecord &record);

// The first slot after `slot` (going round to the top) whose contact shows
// no name, read from the disk; nothing when the group is full.
std::optional<int> nextEmptySlot(const QString &folder, int group, int slot);
// The first slot of `group` whose contact shows no name, read without
// creating the group's file (a group without one is empty); nothing when
// the group is full. A planted file throws DataFileError.
std::optional<int> firstEmptySlot(const QString &folder, int group);

// Notes are the file's whole content, lines separated by CR LF. Notes longer
// than kLargestDataFile are not read: they throw DataFileError (EOVERFLOW).
QString readNotes(const QString &path);

// Deletes a data file; one that is not there is no failure. A link is
// removed itself, never what it points to. Other failures throw DataFileError.
void deleteDataFile(const QString &path);
