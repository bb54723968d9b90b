// Forcing written files side by side: every file handed in is closed by the
// end, more files than may be open at once go through, and a file that
// cannot be forced is named to the caller instead of being taken as saved.

#include "store/data_file.h"
#include "store/forcing_pool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int openDescriptors() {
  return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

int writtenFile(const QTemporaryDir &dir, int n) {
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("f%1").arg(n)));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, "bytes", 5), 5);
  return fd;
}

TEST(ForcingPool, ForcesAndClosesMoreFilesThanMayBeOpenAtOnce) {
  QTemporaryDir dir;
  const int before = openDescriptors();
  ForcingPool pool;
  const int count = int(ForcingPool::kMostOpen) * 2 + 7;
  for (int n = 0; n < count; ++n) pool.add(writtenFile(dir, n), dir.filePath(QStringLiteral("f%1").arg(n)));
  EXPECT_NO_THROW(pool.finish());
  EXPECT_EQ(openDescriptors(), before);
}

TEST(ForcingPool, AFileThatCannotBeForcedIsNamedAndTheOthersAreStillClosed) {
  QTemporaryDir dir;
  const int before = openDescriptors();
  ForcingPool pool;
  for (int n = 0; n < 20; ++n) pool.add(writtenFile(dir, n), dir.filePath(QStringLiteral("f%1").arg(n)));
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  pool.add(ends[1], QStringLiteral("/not/a/file")); // a pipe cannot be forced
  for (int n = 20; n < 40; ++n) pool.add(writtenFile(dir, n), dir.filePath(QStringLiteral("f%1").arg(n)));
  try {
    pool.finish();
    ADD_FAILURE() << "a failed forcing was taken as done";
  } catch (const DataFileError &e) {
    EXPECT_EQ(e.path, QStringLiteral("/not/a/file"));
    EXPECT_EQ(e.error, EINVAL);
  }
  EXPECT_EQ(openDescriptors(), before);
  // The failure was told once; what is handed in after it is judged anew.
  pool.add(writtenFile(dir, 40), dir.filePath(QStringLiteral("f40")));
  EXPECT_NO_THROW(pool.finish());
  EXPECT_EQ(openDescriptors(), before);
}

TEST(ForcingPool, OneLeftUnfinishedStillClosesItsFiles) {
  QTemporaryDir dir;
  const int before = openDescriptors();
  {
    ForcingPool pool;
    for (int n = 0; n < 50; ++n) pool.add(writtenFile(dir, n), dir.filePath(QStringLiteral("f%1").arg(n)));
  }
  EXPECT_EQ(openDescriptors(), before);
}

} // namespace
