#pragma once
// How the notes file's bytes meet the notes box's text. The box holds lines
// separated by line feeds; the file may hold CR LF, a lone CR or a lone LF,
// no-break spaces and bytes that are not text at all. An edit must only
// change the bytes the user changed: everything before and after the
// edited stretch is written back exactly as it was read.

#include "editor/notes_bytes.h"
#include "store/atomic_file.h"
#include "ui/text_walk.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// The text the box shows for a notes file. Every byte is one character but
// a CR LF pair, which is one line feed: the file offset of a character is
// its position plus the number of CR LF pairs before it. Only the pairs'
// places are kept, so that long notes do not cost a number per character.
struct NotesText {
  QString text;
  QVector<qsizetype> crLfAt; // text positions of the line feeds that were CR LF, ascending

  // The file offset of the character at `position` (the file's length for
  // the end of the text).
  qsizetype byteAt(qsizetype position) const;
};

// CR LF, a lone CR and a lone LF each become one line feed.
NotesText notesTextOf(const QByteArray &fileBytes);
// The same for `size` bytes of a file, appended to `text`; a CR they end
// with is a lone one. With `crLfAt`, the text positions of the line feeds
// that were CR LF are appended to it.
void appendNotesText(QString &text, const char *bytes, qsizetype size, QVector<qsizetype> *crLfAt = nullptr);

// The box's text with its line feeds as CR LF, as it is stored and printed.
QString notesWithCrLf(const QString &boxText);
// The file bytes of text typed in the box: line feeds become CR LF.
QByteArray notesFileBytes(const QString &boxText);
// The same for text walked a stretch at a time, given to `sink` as it goes.
void writeNotesFileBytes(const TextWalk &boxText, const ByteSink &sink);

// Where the box's text parts from the text read from a notes file: the
// file's bytes before `keptHead` and from `keptTail` on stay as they are,
// the box's characters from `typedFrom` to `typedTo` go between them.
struct NotesEdit {
  qsizetype keptHead = 0;
  qsizetype keptTail = 0;
  qsizetype typedFrom = 0;
  qsizetype typedTo = 0;
};

// The edit that takes the file's text to `edited`; nothing when the text is
// the one read. The box's text is walked, never gathered whole, and the
// file's is read from its bytes a stretch at a time as it is compared. The
// answer only holds while `original` is intact.
std::optional<NotesEdit> notesEditOf(NotesBytes &original, const TextWalk &edited);
// The same when `edited` is known to have left `untouched` as `original`
// holds them: the text between them is taken as typed, and the rest is
// neither walked nor compared, only the file's line breaks counted. Walks
// and compares as above when the file is too short for those ends.
std::optional<NotesEdit> notesEditOf(NotesBytes &original, const TextWalk &edited,
                                     const std::optional<UntouchedEnds> &untouched);
// Gives the file after `edit` to `sink`: the kept bytes read from `original`
// a stretch at a time, the typed ones from the box. False when the kept
// bytes could not all be read.
bool writeEditedNotes(NotesBytes &original, const NotesEdit &edit, const TextWalk &edited, const ByteSink &sink);

// The file after the box's text went from the one read from `original` to
// `edited`: the common start and end keep their original bytes, only the
// stretch between them is written from the box. Nothing when the text is
// the one read.
std::optional<QByteArray> editedNotesBytes(const QByteArray &original, const TextWalk &edited);
