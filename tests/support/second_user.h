#pragma once
// A second member of the administrators' group on the common data set, as
// a real user id in a child process. Needs root; tests skip without it.

#include "store/folders.h"
#include "support/child_process.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

inline constexpr uid_t kSecondUser = 4242;
inline constexpr gid_t kAdminGroup = 4343;

// Runs `body` as another user who is a member of the administrators' group.
inline pid_t startAsSecondAdministrator(const std::function<int()> &body) {
  return startChild([&] {
    const gid_t groups[] = {kAdminGroup};
    if (::setgroups(1, groups) != 0 || ::setresgid(kAdminGroup, kAdminGroup, kAdminGroup) != 0 ||
        ::setresuid(kSecondUser, kSecondUser, kSecondUser) != 0)
      return 90;
    ::umask(022);
    return body();
  });
}

inline ChildEnd asSecondAdministrator(const std::function<int()> &body) {
  return waitForChild(startAsSecondAdministrator(body));
}

// Makes `common` (ending in "/") the common data set's folder as the first
// administrator would: group-writable, setgid, of the administrators' group.
inline void prepareCommonFolder(const QString &parent, const QString &common) {
  ::chmod(QFile::encodeName(parent).constData(), 0755);
  const mode_t old = ::umask(022);
  prepareSharedFolder(common);
  ::chown(QFile::encodeName(common).constData(), uid_t(-1), kAdminGroup);
  ::umask(old);
}
