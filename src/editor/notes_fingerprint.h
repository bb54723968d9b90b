#pragma once
// What the contact editor keeps of the notes file it showed: enough to tell
// whether the file on disk is still the one it read, without holding the
// notes a second time beside the box's own text.

#include "editor/notes_bytes.h"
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

// The hash of a fingerprint, taken of bytes given a piece at a time: pieces
// of any lengths give the hash of the bytes given whole.
class NotesHash {
public:
  void add(const char *bytes, qsizetype size);
  size_t value() const;

private:
  void addBlock(const char *block);

  size_t hash_ = 0;
  QByteArray pending_; // less than a block, waiting for the rest of it
};

NotesFingerprint fingerprintOf(const QByteArray &bytes, FileVersion stamp = {});

// True when `bytes` are those the fingerprint was taken of.
bool holdsSameBytes(const NotesFingerprint &loaded, const QByteArray &bytes);
// The same for bytes read a stretch at a time; bytes that changed while they
// were read are not the same.
bool holdsSameBytes(const NotesFingerprint &loaded, NotesBytes &bytes);

// True when the notes file at `path` still holds what `loaded` was taken
// of. A file of the same size, time and identity is not read again; a
// missing or unreadable file holds no notes, as it showed none.
bool notesFileUnchanged(const QString &path, const NotesFingerprint &loaded);
