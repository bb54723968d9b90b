// The whole-file replace: a kill at any instant leaves the old file or the
// new one, two savers never share a temporary file, failures reach the
// caller, and the new file gets the mode and group of its data set.

#include "../support/child_process.h"
#include "support/file_bytes.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

const ReplaceStep kAllSteps[] = {ReplaceStep::CreateTemporary, ReplaceStep::Write,      ReplaceStep::Sync,
                                 ReplaceStep::Rename,          ReplaceStep::SyncFolder, ReplaceStep::Done};

class AtomicFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString path() const { return dir.path() + "/Group3.12"; }
  void put(const QString &p, const QByteArray &bytes) { ASSERT_TRUE(putFileBytes(p, bytes)); }
  QStringList pendingFiles() const {
    QStringList found;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
      if (isPendingFileName(name)) found << name;
    return found;
  }
  mode_t modeOf(const QString &p) const {
    struct stat st {};
    ::lstat(QFile::encodeName(p).constData(), &st);
    return st.st_mode & 07777;
  }
};

QByteArray bigText(char fill, int size) {
  QByteArray b(size, fill);
  for (int i = 0; i < size; i += 64) b[i] = '\n';
  return b;
}

} // namespace

TEST_F(AtomicFile, TheNewBytesReplaceTheOldOnesWhole) {
  struct Case {
    const char *name;
    QByteArray before, after;
  };
  const Case cases[] = {
      {"longer", "old", "line one\r\nline two\r\n\xE9t\xE9"},
      {"shorter leaves no tail", "a much longer text of notes", "short"},
      {"empty", "something", ""},
      {"binary", "x", QByteArray("\0\x01\xA0\r\n\r", 6)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put(path(), c.before);
    replaceFileAtomically(path(), c.after);
    EXPECT_EQ(fileBytes(path()), c.after);
    EXPECT_TRUE(pendingFiles().isEmpty());
  }
  // A missing file and a read-only one are written all the same.
  QFile::remove(path());
  replaceFileAtomically(path(), "new");
  EXPECT_EQ(fileBytes(path()), "new");
  ::chmod(QFile::encodeName(path()).constData(), 0444);
  replaceFileAtomically(path(), "again");
  EXPECT_EQ(fileBytes(path()), "again");
}

// Contents given a piece at a time are gathered into writes of a megabyte,
// each sent on to the disk as it goes: pieces that end short of, on and
// just past those borders, of every size, give the file the very bytes.
TEST_F(AtomicFile, ContentsGivenInPiecesArriveWholeAcrossTheWriteBorders) {
  constexpr qsizetype kWrite = 1 << 20; // what the replace gathers into one write
  struct Case {
    const char *name;
    qsizetype size;
    std::vector<qsizetype> pieces; // taken in turn, again and again
  };
  const Case cases[] = {
      {"empty", 0, {1}},
      {"one byte", 1, {1}},
      {"one short of a write", kWrite - 1, {kWrite}},
      {"a write exactly", kWrite, {kWrite}},
      {"one past a write", kWrite + 1, {kWrite}},
      {"small pieces over several writes", 3 * kWrite + 7, {4093}},
      {"pieces just short of and past a write", 4 * kWrite + 3, {kWrite - 1, kWrite + 1, 2}},
      {"a piece longer than two writes", 5 * kWrite, {1, 3 * kWrite, kWrite - 2}},
  };
  for (const Case &c : cases) {
    for (const FileSync sync : {FileSync::Now, FileSync::ByCaller}) {
      SCOPED_TRACE(testing::Message() << c.name
                                      << (sync == FileSync::Now ? ", forced at once" : ", forced by the caller"));
      QByteArray bytes = bigText('w', int(c.size));
      for (qsizetype i = 0; i < bytes.size(); i += 997) bytes[i] = char(i / 997); // no two writes alike
      put(path(), "old");
      replaceFileAtomically(
          path(),
          [&](const ByteSink &sink) {
            qsizetype at = 0;
            for (size_t n = 0; at < bytes.size(); ++n) {
              const qsizetype piece = std::min(c.pieces[n % c.pieces.size()], bytes.size() - at);
              sink(bytes.constData() + at, piece);
              at += piece;
            }
          },
          FileSharing::Private, {}, FolderSync::Now, sync);
      EXPECT_TRUE(fileBytes(path()) == bytes) << "size " << fileBytes(path()).size();
      EXPECT_TRUE(pendingFiles().isEmpty());
    }
  }
}

// A file read while a save replaces it is let go once the save is done. One
// that still has a name is closed at once; the replaced one, whose close
// gives its blocks back, on a thread of its own, and it is closed all the
// same.
TEST_F(AtomicFile, AFileReadDuringAReplaceIsClosedOnceLetGo) {
  const auto isOpen = [](const QString &p) {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
      if (fd.symLinkTarget().startsWith(p)) return true;
    return false;
  };
  put(path(), "kept");
  std::optional<DataFile> kept = openDataFileForReading(path());
  ASSERT_TRUE(kept.has_value());
  ASSERT_TRUE(isOpen(path()));
  closeWhenDone(std::move(*kept));
  EXPECT_FALSE(isOpen(path())) << "a file with a name is closed at once";

  put(path(), bigText('o', 3 << 20));
  std::optional<DataFile> replaced = openDataFileForReading(path());
  ASSERT_TRUE(replaced.has_value());
  replaceFileAtomically(path(), "new");
  ASSERT_TRUE(isOpen(path()));
  closeWhenDone(std::move(*replaced));
  QElapsedTimer waited;
  waited.start();
  while (isOpen(path()) && waited.elapsed() < 30000) QThread::msleep(5);
  EXPECT_FALSE(isOpen(path())) << "the replaced file is still open";
  EXPECT_EQ(fileBytes(path()), "new");
}

TEST_F(AtomicFile, AKillAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  const QByteArray before = bigText('o', 3 << 20);
  const QByteArray after = bigText('n', 2 << 20);
  for (ReplaceStep killAt : kAllSteps) {
    SCOPED_TRACE(int(killAt));
    put(path(), before);
    const ChildEnd end = runInChild([&] {
      replaceFileAtomically(path(), after, FileSharing::Private, [&](ReplaceStep s) {
        if (s == killAt) killSelfNow();
      });
      return 0;
    });
    ASSERT_TRUE(end.killed);
    const QByteArray found = fileBytes(path());
    const bool replaced = killAt == ReplaceStep::SyncFolder || killAt == ReplaceStep::Done;
    EXPECT_TRUE(found == (replaced ? after : before)) << "size " << found.size();
    // What the killed save left behind is cleaned up at the next start.
    removeStalePendingFiles(dir.path());
    EXPECT_TRUE(pendingFiles().isEmpty()) << pendingFiles().join(' ').toStdString();
  }
}

TEST_F(AtomicFile, AnInterruptionRemovesOnlyItsOwnTemporaryFile) {
  for (ReplaceStep failAt : {ReplaceStep::Write, ReplaceStep::Sync, ReplaceStep::Rename}) {
    SCOPED_TRACE(int(failAt));
    put(path(), "old");
    // Another save's temporary file of the same target is not this save's to remove.
    const QString others = path() + ".new-" + QString::number(::getpid()) + "-abcDEF";
    put(others, "another save's text");
    QByteArray seen;
    EXPECT_THROW(replaceFileAtomically(path(), "new", FileSharing::Private,
                                       [&](ReplaceStep s) {
                                         if (s == ReplaceStep::Rename) {
                                           const QStringList mine =
                                               pendingFiles().filter(QRegularExpression("^(?!.*abcDEF)"));
                                           if (mine.size() == 1) seen = fileBytes(dir.path() + "/" + mine[0]);
                                         }
                                         if (s == failAt) throw std::runtime_error("interrupted");
                                       }),
                 std::runtime_error);
    if (failAt == ReplaceStep::Rename) {
      EXPECT_EQ(seen, "new") << "complete before the rename";
    }
    EXPECT_EQ(fileBytes(path()), "old");
    EXPECT_EQ(pendingFiles(), QStringList{QFileInfo(others).fileName()});
    QFile::remove(others);
  }
}

TEST_F(AtomicFile, TwoSavesAtOnceNeverMixTheirTexts) {
  const QByteArray first = bigText('A', 1 << 20);
  const QByteArray second = bigText('B', 1 << 19);
  put(path(), "old");
  // The second save runs whole while the first one has written its text and
  // not yet put it in place: each keeps its own temporary file.
  replaceFileAtomically(path(), first, FileSharing::Private, [&](ReplaceStep s) {
    if (s == ReplaceStep::Sync) {
      replaceFileAtomically(path(), second);
      EXPECT_EQ(fileBytes(path()), second);
    }
  });
  EXPECT_EQ(fileBytes(path()), first);
  EXPECT_TRUE(pendingFiles().isEmpty());
}

TEST_F(AtomicFile, OnlyTemporaryFilesOfEndedSavesAreCleanedUp) {
  const QString dead = path() + ".new-" + QString::number(endedProcessId()) + "-Xy12Ab";
  const QString live = path() + ".new-" + QString::number(::getpid()) + "-Xy12Ab";
  const QString lookalikes[] = {dir.path() + "/Group3.12.new", dir.path() + "/Group3.12",
                                dir.path() + "/Group3.new-12"};
  for (const QString &p : {dead, live}) put(p, "pending");
  for (const QString &p : lookalikes) put(p, "data");
  EXPECT_EQ(removeStalePendingFiles(dir.path()), 1);
  EXPECT_FALSE(QFile::exists(dead));
  EXPECT_TRUE(QFile::exists(live));
  for (const QString &p : lookalikes) EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
}

TEST_F(AtomicFile, AFullDiskIsReportedAndKeepsTheOldFile) {
  put(path(), "old notes kept");
  // A file-size limit in a child stands for a disk that fills up during the write.
  const ChildEnd end = runInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      replaceFileAtomically(path(), bigText('n', 1 << 20));
    } catch (const DataFileError &e) {
      return e.error == EFBIG ? 7 : 8;
    }
    return 0;
  });
  EXPECT_EQ(end.exitCode, 7) << "the failure reached the caller, the program went on";
  EXPECT_EQ(fileBytes(path()), "old notes kept");
  EXPECT_TRUE(pendingFiles().isEmpty());
}

TEST_F(AtomicFile, ARefusedFolderIsReportedToTheCaller) {
  const QString missing = dir.path() + "/no/such/folder/Group1.1";
  try {
    replaceFileAtomically(missing, "x");
    FAIL() << "no error";
  } catch (const DataFileError &e) {
    EXPECT_EQ(e.error, ENOENT);
  }
}

TEST_F(AtomicFile, AFileLinkedFromTheTargetNameIsNotWrittenThrough) {
  const QString outside = dir.path() + "/outside.txt";
  put(outside, "the user's own file");
  ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(path()).constData()), 0);
  replaceFileAtomically(path(), "notes");
  EXPECT_EQ(fileBytes(outside), "the user's own file");
}

TEST_F(AtomicFile, PrivateFilesAreTheUsersAloneAndSharedOnesGroupWritable) {
  const mode_t oldMask = ::umask(022);
  const QString shared = dir.path() + "/Data";
  ASSERT_TRUE(QDir().mkdir(shared));
  ::chmod(QFile::encodeName(shared).constData(), 02770);
  const QString priv = dir.path() + "/Telvarin_Data";
  ASSERT_TRUE(QDir().mkdir(priv));
  ::chmod(QFile::encodeName(priv).constData(), 0700);

  EXPECT_EQ(sharingOfFolder(shared + "/"), FileSharing::Shared);
  EXPECT_EQ(sharingOfFolder(priv + "/"), FileSharing::Private);
  replaceFileAtomically(shared + "/Group0.1", "x");
  replaceFileAtomically(priv + "/Group0.1", "x");
  EXPECT_EQ(modeOf(shared + "/Group0.1"), mode_t(0660));
  EXPECT_EQ(modeOf(priv + "/Group0.1"), mode_t(0600));
  // A replace keeps the shared mode the file had; an earlier saver's umask does not stick.
  ::chmod(QFile::encodeName(shared + "/Group0.1").constData(), 0644);
  replaceFileAtomically(shared + "/Group0.1", "y");
  EXPECT_EQ(modeOf(shared + "/Group0.1"), mode_t(0660));
  ::umask(oldMask);
}

TEST_F(AtomicFile, ASharedFileTakesTheFoldersGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing a folder's group to any group needs root";
  const QString shared = dir.path() + "/Data";
  ASSERT_TRUE(QDir().mkdir(shared));
  const gid_t group = ::getegid() + 4242; // a group the process is not in
  ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), uid_t(-1), group), 0);
  ::chmod(QFile::encodeName(shared).constData(), 0770); // no setgid: the replace gives the group itself
  replaceFileAtomically(shared + "/Groupnames.dat", "x");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(shared + "/Groupnames.dat").constData(), &st), 0);
  EXPECT_EQ(st.st_gid, group);
}
