#pragma once
// Data sets for the benchmarks: contacts with notes files of a given size.

#include "store/group_files.h"
#include "store/records.h"

#include <QFile>
#include <QString>

namespace notesdata {

// Ordinary notes: lines of words ending in CR LF, `bytes` long.
inline QByteArray ordinaryNotes(qint64 bytes) {
  const QByteArray line = "Called about the order; ring back after lunch, ask for Mr. Brown.\r\n";
  QByteArray out;
  out.reserve(bytes);
  while (out.size() + line.size() <= bytes) out.append(line);
  out.append(QByteArray(bytes - out.size(), 'x'));
  return out;
}

// One line of words without a break, `bytes` long.
inline QByteArray singleLineNotes(qint64 bytes) {
  const QByteArray words = "one long line of notes that never breaks ";
  QByteArray out;
  out.reserve(bytes);
  while (out.size() + words.size() <= bytes) out.append(words);
  out.append(QByteArray(bytes - out.size(), 'y'));
  return out;
}

inline void putContact(const QString &folder, int group, int slot, const QString &name) {
  ContactRecord r;
  r.main = {kWhite, ansi::padded(name), ansi::padded(QStringLiteral("555 1234")),
            ansi::padded(QStringLiteral("someone@example.org"))};
  writeContact(folder, group, slot, r);
}

inline void putNotes(const QString &folder, int group, int slot, const QByteArray &bytes) {
  QFile f(notesFilePath(folder, group, slot));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

} // namespace notesdata
