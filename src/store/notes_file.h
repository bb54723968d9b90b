#pragma once
// Saving a contact's notes file. The notes are replaced whole through the
// atomic replace of store/atomic_file.h: a crash, a kill or a full disk at
// any moment leaves either the old notes or the new ones, never a torn,
// empty or mixed file, and two copies saving at once never share a
// temporary file.

#include "store/atomic_file.h"

#include <QByteArray>
#include <QString>

// Replaces the file at `notesPath` by `bytes`, with the sharing of the
// folder it lies in. Failures (a full disk, a refused folder) throw
// DataFileError and leave the old notes as they were.
void writeNotesAtomically(const QString &notesPath, const QByteArray &bytes, const ReplaceStepHook &beforeStep = {});

// The same for notes that `source` writes a piece at a time (long notes,
// never held whole).
void writeNotesAtomically(const QString &notesPath, const ByteSource &source, const ReplaceStepHook &beforeStep = {});

// The notes of a slot as the contact editor opens them. Only reading is
// needed, so a file that another member of the group copied in without
// the group's write right is still shown (the save replaces it whole). A
// missing file is created empty. Failures (a link, a device, a file the user
// may not read) throw DataFileError; none ends the program.
QByteArray openNotesForEditing(const QString &notesPath);
