#include "editor/notes_text.h"

#include "store/ansi_text.h"

#include <algorithm>

qsizetype NotesText::byteAt(qsizetype position) const {
  return position + (std::lower_bound(crLfAt.cbegin(), crLfAt.cend(), position) - crLfAt.cbegin());
}

NotesText notesTextOf(const QByteArray &fileBytes) {
  NotesText n;
  n.text = ansi::decode(fileBytes); // one character per byte
  qsizetype read = fileBytes.indexOf('\r');
  if (read < 0) return n;
  n.crLfAt.reserve(fileBytes.count('\r'));
  // The line breaks are closed up in place: the text only ever gets shorter.
  QChar *text = n.text.data();
  const qsizetype size = n.text.size();
  qsizetype written = read;
  for (; read < size; ++read) {
    QChar c = text[read];
    if (c == QLatin1Char('\r')) {
      c = QLatin1Char('\n');
      if (read + 1 < size && text[read + 1] == QLatin1Char('\n')) {
        n.crLfAt.append(written);
        ++read;
      }
    }
    text[written++] = c;
  }
  n.text.truncate(written);
  return n;
}

QString notesWithCrLf(const QString &boxText) {
  QString text = boxText;
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

QByteArray notesFileBytes(const QString &boxText) { return ansi::encode(notesWithCrLf(boxText)); }

QByteArray editedNotesBytes(const QByteArray &original, const NotesText &loaded, const QString &edited) {
  const QString &before = loaded.text;
  const qsizetype shortest = std::min(before.size(), edited.size());
  const qsizetype head =
      std::mismatch(before.cbegin(), before.cbegin() + shortest, edited.cbegin()).first - before.cbegin();
  const qsizetype tail =
      std::mismatch(before.crbegin(), before.crbegin() + (shortest - head), edited.crbegin()).first - before.crbegin();

  const qsizetype keptHead = loaded.byteAt(head);
  const qsizetype keptTail = loaded.byteAt(before.size() - tail);
  return original.left(keptHead) + notesFileBytes(edited.mid(head, edited.size() - tail - head)) +
         original.mid(keptTail);
}
