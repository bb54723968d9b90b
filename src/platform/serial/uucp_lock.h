#pragma once
// UUCP-style lock files ("LCK..ttyS0" holding a process id), the convention
// by which serial programs on Linux tell each other that a port is taken.

#include <QString>

namespace platform {

enum class UucpLock {
  Taken,       // the lock file now names this process
  HeldByOther, // a live process other than ours holds the port
  NotWritable, // no lock file can be made here; the port is not locked this way
};

// Takes the lock on `devicePath` in `lockFolder`. A lock left by a process
// that no longer runs (or by this one) is replaced. On Taken, `lockFile` is
// the file to give to releaseUucpLock.
UucpLock takeUucpLock(const QString &lockFolder, const QString &devicePath, QString &lockFile);

// Removes a lock file taken by takeUucpLock if it still names this process.
void releaseUucpLock(const QString &lockFile);

// The process id a lock file's bytes name, or 0 when they name none. The id
// is ASCII digits with any blanks around them (and a line end or not); old
// programs store it as a 4-byte binary number instead, which is recognised
// only when the 4 bytes are not ASCII digits and blanks.
long parseUucpLockPid(const QByteArray &content);

// Who holds a lock file: kLockUnreadable when it exists but cannot be read
// (it may well name a live process, so the port counts as held), else the
// process it names, or 0 when it is missing or names none.
constexpr long kLockUnreadable = -1;
long uucpLockOwner(const QString &lockFile);

} // namespace platform
