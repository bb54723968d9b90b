#include "editor/notes_text.h"

#include "store/ansi_text.h"

#include <algorithm>
#include <cstring>

qsizetype NotesText::byteAt(qsizetype position) const {
  return position + (std::lower_bound(crLfAt.cbegin(), crLfAt.cend(), position) - crLfAt.cbegin());
}

NotesText notesTextOf(const QByteArray &fileBytes) {
  NotesText n;
  n.text.reserve(fileBytes.size()); // one character per byte, one fewer per CR LF
  appendNotesText(n.text, fileBytes.constData(), fileBytes.size(), &n.crLfAt);
  return n;
}

void appendNotesText(QString &text, const char *bytes, qsizetype size, QVector<qsizetype> *crLfAt) {
  for (qsizetype from = 0; from < size;) {
    const auto *cr = static_cast<const char *>(std::memchr(bytes + from, '\r', size_t(size - from)));
    const qsizetype end = cr ? cr - bytes : size;
    ansi::appendDecoded(text, bytes + from, end - from);
    if (end == size) break;
    const bool pair = end + 1 < size && bytes[end + 1] == '\n';
    if (pair && crLfAt) crLfAt->append(text.size());
    text.append(QLatin1Char('\n'));
    from = end + (pair ? 2 : 1);
  }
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
