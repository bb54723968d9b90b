#include "editor/notes_text.h"

#include "store/ansi_text.h"

#include <algorithm>

NotesText notesTextOf(const QByteArray &fileBytes) {
  NotesText n;
  const QString decoded = ansi::decode(fileBytes); // one character per byte
  n.text.reserve(decoded.size());
  n.byteAt.reserve(decoded.size() + 1);
  for (qsizetype i = 0; i < fileBytes.size(); ++i) {
    n.byteAt.append(i);
    const char b = fileBytes[i];
    if (b == '\r') {
      n.text.append(QLatin1Char('\n'));
      if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
    } else {
      n.text.append(decoded[i]);
    }
  }
  n.byteAt.append(fileBytes.size());
  return n;
}

QByteArray notesFileBytes(const QString &boxText) {
  QString text = boxText;
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ansi::encode(text);
}

QByteArray editedNotesBytes(const QByteArray &original, const NotesText &loaded, const QString &edited) {
  const QString &before = loaded.text;
  const qsizetype shortest = std::min(before.size(), edited.size());
  qsizetype head = 0;
  while (head < shortest && before[head] == edited[head]) ++head;
  qsizetype tail = 0;
  while (tail < shortest - head && before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail]) ++tail;

  const qsizetype keptHead = loaded.byteAt[head];
  const qsizetype keptTail = loaded.byteAt[before.size() - tail];
  return original.left(keptHead) + notesFileBytes(edited.mid(head, edited.size() - tail - head)) +
         original.mid(keptTail);
}
