// Another program (a copy of this one, another user's, or any program that
// takes the lock) keeps the data set's lock past the patience: the user is
// told that someone is working on the contacts, by name where the system
// says who holds it, and to try again; never that a hidden file could not be
// written.

#include "../support/child_process.h"
#include "platform/desktop/user_info.h"
#include "store/data_set_lock.h"
#include "store/save_failure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(DataSetBusy, ALockKeptByAnotherProgramIsToldAsSomeoneWorkingOnTheContacts) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  // The other program: a plain lock on the whole file, as any program takes it.
  const int fd = ::open(QFile::encodeName(dataSetLockPath(folder)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &whole), 0);

  const QString expected = "Another copy of the program, or another program of " + platform::loginName() +
                           "'s, is working on the contacts just now. Try again in a moment.";
  DataSetLock::setPatience(100ms);
  const ChildEnd end = runInChild([&] {
    try {
      DataSetLock lock(folder, LockMode::Shared);
      return 1;
    } catch (const DataFileError &e) {
      if (saveFailureReason(e) != expected) return 2;
      return dataFileProblemText(e) == expected ? 0 : 3;
    }
  });
  DataSetLock::setPatience(5000ms);
  ::close(fd);
  EXPECT_EQ(end.exitCode, 0) << "1: the lock was had; 2: the window's message; 3: the command line's";
}
