#pragma once
// A file's bytes as tests put and compare them. A file that cannot be read
// reads as "<none>", so that a missing file never passes for an empty one.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Makes `bytes` the whole of the file at `path`; false when it cannot.
[[nodiscard]] inline bool putFileBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The same where a file that cannot be written fails the test.
inline void writeFile(const QString &path, const QByteArray &bytes) {
  ASSERT_TRUE(putFileBytes(path, bytes)) << path.toStdString();
}
