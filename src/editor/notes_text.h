#pragma once
// How the notes file's bytes meet the notes box's text. The box holds lines
// separated by line feeds; the file may hold CR LF, a lone CR or a lone LF,
// no-break spaces and bytes that are not text at all. An edit must only
// change the bytes the user changed: everything before and after the
// edited stretch is written back exactly as it was read.

#include <QByteArray>
#include <QString>
#include <QVector>

// The text the box shows for a notes file, with the file offset of every
// character (and the file's length after the last one).
struct NotesText {
  QString text;
  QVector<qsizetype> byteAt;
};

// CR LF, a lone CR and a lone LF each become one line feed.
NotesText notesTextOf(const QByteArray &fileBytes);

// The file bytes of text typed in the box: line feeds become CR LF.
QByteArray notesFileBytes(const QString &boxText);

// The file after the box's text went from `loaded` (read from `original`)
// to `edited`: the common start and end keep their original bytes, only
// the stretch between them is written from the box.
QByteArray editedNotesBytes(const QByteArray &original, const NotesText &loaded, const QString &edited);
