#pragma once
// Coordination between copies of the program that write one data set (two
// users of the common set, or one user's copies on two machines sharing a
// network folder).
//
// Every write to a data set holds an advisory lock on the file ".Data.lock"
// in its folder (hidden: it holds nothing of the user's), only for as long as the write itself takes, never while a
// window waits for the user:
//
//   - shared, for a plain record write, so that record writes of several
//     copies go on side by side;
//   - exclusive, for a whole-file pass (the global change, a group move or
//     clear) and for a step that first checks what is on disk and then
//     writes (a delete of what the window shows, a save over what the
//     editor loaded), so that nothing changes between the check and the
//     write.
//
// The lock is a POSIX record lock (fcntl F_SETLK) on the whole lock file:
// it is the kind that NFS carries to the server, it is given back by the
// kernel when the holder ends in any way (kill -9 included), and the lock
// file itself holds nothing, so a dead copy never blocks the others.
//
// A POSIX lock belongs to the process and goes away when the process closes
// any descriptor of the file, so the lock file is opened only here, and a
// nested hold in one thread (a record write inside a pass) shares the
// outer hold instead of taking one of its own. Within the program one
// thread holds a data set's lock at a time: a write on the window's thread
// waits for the day's snapshot being taken on a thread of its own, however
// long that takes.
//
// Taking a lock waits a few seconds at most for another copy's write; after
// that it gives up with DataFileError (EWOULDBLOCK), which callers report as
// any other failed write.

#include <QString>

#include <chrono>
#include <functional>

enum class LockMode { Shared, Exclusive };

class DataSetLock {
public:
  // Takes the lock of the data set in `folder` (ending in "/").
  DataSetLock(const QString &folder, LockMode mode);
  ~DataSetLock();
  DataSetLock(const DataSetLock &) = delete;
  DataSetLock &operator=(const DataSetLock &) = delete;

  // How long a lock waits for another copy before it gives up.
  static void setPatience(std::chrono::milliseconds patience);

  // Work that must come before the first write of a day to a data set (its
  // daily snapshot): when `due` says so as a lock is first taken, `take`
  // runs under the exclusive lock before the holder goes on. `take` must
  // not fail; none of it runs when nothing is set. Both run on the thread
  // that takes the lock, and may run on two threads at once for two data
  // sets; a hold that has begun keeps the pair set when it began.
  static void setFirstWriteOfDay(std::function<bool(const QString &folder)> due = {},
                                 std::function<void(const QString &folder)> take = {});

private:
  QString key_;
  bool upgraded_ = false;
};

QString dataSetLockPath(const QString &folder);

// True for the failure of a lock that another holder kept past the patience.
bool isDataSetBusy(int error, const QString &path);
// The login name of whoever holds the lock at `lockPath` now, where the
// system tells it (a process on this machine); empty otherwise.
QString dataSetLockHolder(const QString &lockPath);
