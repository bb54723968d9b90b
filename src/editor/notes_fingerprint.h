#pragma once
// What the contact editor keeps of the notes file it showed: enough to tell
// whether the file on disk is still the one it read, without holding the
// notes a second time beside the box's own text.

#include "store/file_version.h"

#include <QByteArray>
#include <QString>

struct NotesFingerprint {
  qint64 size = 0;
  size_t hash = 0;
  // The file as it was read; not known after our own save, so that the next
  // look reads the bytes rather than trust a stamp another copy may share.
  FileVersion stamp;
};

NotesFingerprint fingerprintOf(const QByteArray &bytes, FileVersion stamp = {});

// True when `bytes` are those the fingerprint was taken of.
bool holdsSameBytes(const NotesFingerprint &loaded, const QByteArray &bytes);

// True when the notes file at `path` still holds what `loaded` was taken
// of. A file of the same size, time and identity is not read again; a
// missing or unreadable file holds no notes, as it showed none.
bool notesFileUnchanged(const QString &path, const NotesFingerprint &loaded);

// The notes file's bytes; a missing or unreadable file holds none.
QByteArray notesFileBytesAt(const QString &path);
