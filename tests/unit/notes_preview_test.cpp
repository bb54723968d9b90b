#include "store/notes_preview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString write(const QTemporaryDir &dir, const QByteArray &bytes) {
  const QString path = dir.path() + "/Group0.1";
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

} // namespace

// Where the prefix ends matters only at a line break: the CR and the LF of
// one break are never split into a lone CR.
TEST(NotesPreview, APrefixEndsCleanlyWhereverTheLimitFalls) {
  struct Case {
    QByteArray file;
    qsizetype limit;
    QString shown;
  };
  const Case cases[] = {
      {"ab\r\ncd", 100, "ab\ncd"},
      {"ab\r\ncd", 6, "ab\ncd"}, // the whole file, exactly the limit
      {"ab\r\ncd", 5, "ab\nc"},
      {"ab\r\ncd", 4, "ab\n"}, // the limit right after the pair
      {"ab\r\ncd", 3, "ab"},   // between CR and LF: no lone CR
      {"ab\r\ncd", 2, "ab"},
      {"ab\r", 3, "ab\r"},                        // a lone CR at the very end stays
      {"ab\rcd", 3, "ab"},                        // a lone CR cut at the limit goes
      {"\x80\x92\xE9z", 3, "\u20AC\u2019\u00E9"}, // Windows-1252 bytes at the cut
      {QByteArray("a\0b", 3), 10, QString("a") + QChar(0) + "b"},
      {"", 10, ""},
  };
  QTemporaryDir dir;
  for (const Case &c : cases) {
    const QString path = write(dir, c.file);
    EXPECT_EQ(notesPreview(path, c.limit), c.shown) << c.file.toStdString() << " limit " << c.limit;
  }
}

TEST(NotesPreview, AFiftyMegabyteFileYieldsOnlyItsStart) {
  QTemporaryDir dir;
  QByteArray big;
  const QByteArray line = "Called about the order.\r\n";
  while (big.size() < (50 << 20)) big.append(line);
  const QString path = write(dir, big);
  const QString shown = notesPreview(path);
  EXPECT_LE(shown.size(), kNotesPreviewBytes);
  EXPECT_GE(shown.size(), kNotesPreviewBytes - kNotesPreviewBytes / line.size() - 1);
  EXPECT_TRUE(shown.startsWith("Called about the order.\nCalled"));
  EXPECT_FALSE(shown.contains('\r'));
  EXPECT_EQ(QFile(path).size(), big.size()); // only read
}

TEST(NotesPreview, WhatIsNotARegularFileShowsNoNotesAndIsLeftAlone) {
  QTemporaryDir dir;
  const QString missing = dir.path() + "/Group0.2";
  EXPECT_EQ(notesPreview(missing), "");
  EXPECT_FALSE(QFile::exists(missing)) << "never created";

  const QString fifo = dir.path() + "/Group0.3";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(notesPreview(fifo), "") << "a FIFO with no writer must not block";

  const QString folder = dir.path() + "/Group0.4";
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_EQ(notesPreview(folder), "");

  const QString target = write(dir, "secret");
  const QString link = dir.path() + "/Group0.5";
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(notesPreview(link), "") << "a link is not followed";
}
