#pragma once
// Saving a contact's notes file. The notes are replaced whole: the new text
// is written to a file beside the old one, forced to the disk, and renamed
// over it, so that a crash or a full disk at any moment leaves either the
// old notes or the new ones, never a torn or empty file.

#include <QByteArray>
#include <QString>

#include <functional>

// The file the new notes are written to before they replace the old ones.
// Its name keeps the group's "Group<N>." prefix, so that a file left behind
// by a crash goes wherever the group's files go.
QString pendingNotesPath(const QString &notesPath);

// Replaces the file at `notesPath` by `bytes`. `beforeReplace` runs after
// the new file is complete on disk and before it takes the old one's place;
// tests throw from it to stand for an interruption. Failures throw
// DataFileError and leave the old notes as they were.
void writeNotesAtomically(const QString &notesPath, const QByteArray &bytes,
                          const std::function<void()> &beforeReplace = {});
