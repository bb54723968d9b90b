#pragma once
// Data sets for the benchmarks: contacts with notes files of a given size.

#include "store/group_files.h"
#include "store/records.h"

#include <QDateTime>
#include <QFile>
#include <QString>

namespace notesdata {

// `unit` repeated to `bytes`, the rest made up with `filler`.
inline QByteArray repeatedTo(const QByteArray &unit, qint64 bytes, char filler) {
  QByteArray out;
  out.reserve(bytes);
  while (out.size() + unit.size() <= bytes) out.append(unit);
  out.append(QByteArray(bytes - out.size(), filler));
  return out;
}

// Ordinary notes: lines of words ending in CR LF, `bytes` long.
inline QByteArray ordinaryNotes(qint64 bytes) {
  return repeatedTo("Called about the order; ring back after lunch, ask for Mr. Brown.\r\n", bytes, 'x');
}

// One line of words without a break, `bytes` long.
inline QByteArray singleLineNotes(qint64 bytes) {
  return repeatedTo("one long line of notes that never breaks ", bytes, 'y');
}

inline void putContact(const QString &folder, int group, int slot, const QString &name) {
  ContactRecord r;
  r.main = {kWhite, ansi::padded(name), ansi::padded(QStringLiteral("555 1234")),
            ansi::padded(QStringLiteral("someone@example.org"))};
  writeContact(folder, group, slot, r);
}

// Notes written an hour ago, as a user's notes are: not the moment before.
inline void putNotes(const QString &folder, int group, int slot, const QByteArray &bytes) {
  QFile f(notesFilePath(folder, group, slot));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write(bytes);
  f.flush();
  f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

} // namespace notesdata
