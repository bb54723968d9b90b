// The notes file's fingerprint: a file is only read again when its stamp
// says it may have changed, and then its bytes decide.

#include "editor/notes_fingerprint.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

void write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

} // namespace

TEST(NotesFingerprint, AFileIsUnchangedUntilItsBytesDiffer) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/notes";
  write(path, "abc");
  const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
  ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &hourAgo), 0);
  const NotesFingerprint loaded = fingerprintOf("abc", fileVersionAt(path));
  ASSERT_TRUE(loaded.stamp.known());
  EXPECT_TRUE(notesFileUnchanged(path, loaded));

  // A stamp that matches is trusted: the bytes are not read again.
  write(path, "xyz");
  ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &hourAgo), 0);
  EXPECT_TRUE(notesFileUnchanged(path, loaded));

  write(path, "abd"); // same size, another time
  EXPECT_FALSE(notesFileUnchanged(path, loaded));
  write(path, "abc"); // the same bytes again
  EXPECT_TRUE(notesFileUnchanged(path, loaded));
  write(path, "abcd");
  EXPECT_FALSE(notesFileUnchanged(path, loaded));

  // After our own save the stamp is not known: the bytes decide.
  EXPECT_TRUE(notesFileUnchanged(path, fingerprintOf("abcd")));
  EXPECT_FALSE(notesFileUnchanged(path, fingerprintOf("abce")));
}

TEST(NotesFingerprint, AFileWrittenJustNowIsToldByItsBytesNotItsStamp) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/notes";
  write(path, "abc");
  const NotesFingerprint loaded = fingerprintOf("abc", fileVersionAt(path));
  EXPECT_FALSE(loaded.stamp.known());
  write(path, "abd"); // maybe within the same tick of the clock: same time, same file
  EXPECT_FALSE(notesFileUnchanged(path, loaded));
}

TEST(NotesFingerprint, WhatHoldsNoReadableNotesIsTheSameAsEmptyNotes) {
  QTemporaryDir dir;
  const QString missing = dir.path() + "/missing";
  const QString link = dir.path() + "/link";
  const QString fifo = dir.path() + "/fifo";
  write(dir.path() + "/target", "abc");
  ASSERT_EQ(::symlink(QFile::encodeName(dir.path() + "/target").constData(), QFile::encodeName(link).constData()), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &path : {missing, link, fifo}) {
    EXPECT_TRUE(notesFileUnchanged(path, fingerprintOf({}))) << path.toStdString();
    EXPECT_FALSE(notesFileUnchanged(path, fingerprintOf("abc"))) << path.toStdString();
  }
}
