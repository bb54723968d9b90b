#pragma once
// The start of a contact's notes, as the main window's details box shows
// them while the pointer rests on a slot. The box holds a few hundred
// characters at most, so only a bounded prefix of the file is read,
// decoded and laid out, however large the file is.

#include <QString>

// Bytes read from the start of a notes file. The box (219 x 101 pixels at
// 96 dpi) holds eight lines of at most about a hundred of the narrowest
// characters, so this is more than it can ever show.
constexpr qsizetype kNotesPreviewBytes = 1024;

// The first `limit` bytes of the notes file at `path` as text, CR LF turned
// into line feeds. A missing file, one that is not a regular file (a FIFO
// would block, a folder holds no notes), a symbolic link or a file that
// cannot be read shows as no notes. The file is only read: never created,
// changed or followed.
QString notesPreview(const QString &path, qsizetype limit = kNotesPreviewBytes);
