#include "store/session.h"

#include "store/settings.h"

#include "store/data_file.h"
#include "store/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

bool Session::saveSettings() const {
  const std::optional<DataFileError> failure = saveSettingsOrFailure();
  if (!failure) return true;
  // The settings stay in memory and go with the next save that can be
  // made; a window place saved every second must not end the program.
  static bool told = false;
  if (!told) std::fprintf(stderr, "Telvarin: the settings could not be saved: %s\n", failure->what());
  told = true;
  return false;
}

std::optional<DataFileError> Session::saveSettingsOrFailure() const {
  try {
    writeSettings(folders.privateData, settings);
    return std::nullopt;
  } catch (const DataFileError &e) {
    return e;
  }
}

QString Session::dataFolderNamed() const { return settings.DataLocation == 1 ? folders.common : folders.privateData; }

void Session::selectDataSet(ModeMending mending) {
  currentDataFolder = dataFolderNamed();
  columnGroups = settings.DataLocation == 1 ? settings.CommonColumnGroups : settings.PrivateColumnGroups;
  if (mending == ModeMending::Now) mendDataSetModes();
}

void Session::mendDataSetModes() const {
  // Files this user copied in (or saved with an older version) keep modes
  // that shut the rest of the group out.
  if (settings.DataLocation == 1) mendSharedFileModes(currentDataFolder);
}

void Session::storeColumnGroups() {
  if (settings.DataLocation == 1) settings.CommonColumnGroups = columnGroups;
  else settings.PrivateColumnGroups = columnGroups;
  saveSettings();
}

int probeFolderError(const QString &folder) {
  // A unique name opened O_CREAT|O_EXCL: the probe never opens, writes or
  // deletes a file it did not create, nor writes through a planted link.
  QByteArray path = QFile::encodeName(folder + QStringLiteral(".telvarin-probe-XXXXXX"));
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return errno ? errno : EACCES;
  // Room for the byte is asked of the disk first: where the filesystem can
  // set room aside, a full disk says so at once. Elsewhere a full disk may
  // only show when the byte is put on it, which waits for the disk at every
  // start.
  const bool roomSetAside = ::fallocate(fd, 0, 0, 1) == 0;
  int error = !roomSetAside && isPassingWriteError(errno) ? errno : 0;
  const char c = ' ';
  if (!error) error = ::pwrite(fd, &c, 1, 0) == 1 ? 0 : (errno ? errno : EIO);
  if (!error && !roomSetAside && ::fsync(fd) != 0 && isPassingWriteError(errno)) error = errno;
  ::close(fd);
  if (::unlink(path.constData()) != 0 && !error) error = errno ? errno : EACCES;
  return error;
}

bool probeWritableFolder(const QString &folder) { return probeFolderError(folder) == 0; }

bool isPassingWriteError(int error) { return error == ENOSPC || error == EDQUOT; }

namespace {

// The folder's test with a full disk told apart: nothing in the way, the
// folder when the user lacks the right, the folder's disk full.
struct FolderProbe {
  QString blocker;
  bool full = false;
};

FolderProbe probeCommonFolder(const QString &folder) {
  const int error = probeFolderError(folder);
  if (error == 0) return {};
  if (isPassingWriteError(error)) return {{}, true};
  return {folder, false};
}

// Whether this user may read and write the record file `name` of the
// folder open as `folderFd`, as openDataFile opens it: a file of the user's
// own counts as writable, since the open mends its mode. A missing file is
// made when it is needed. Looked at, never opened.
bool recordFileWritable(int folderFd, const char *name) {
  struct stat st {};
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) return false; // a link or a folder is never opened as a data file
  if (::geteuid() == 0) return true;
  if (st.st_uid == ::geteuid()) return (st.st_mode & S_IRUSR) != 0;
  return ::faccessat(folderFd, name, R_OK | W_OK, AT_EACCESS) == 0;
}

// The folder's probe, then the record files the program writes in place:
// the names file and one file per group, whatever else the folder holds.
FolderProbe probeCommonDataSetFiles(const QString &folder) {
  const FolderProbe probe = probeCommonFolder(folder);
  if (!probe.blocker.isEmpty()) return probe;
  const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return {folder, false};
  // The names are made as bytes: this runs at every start, before the window.
  QString blocker;
  for (int g = -1; g < kGroupCount && blocker.isEmpty(); ++g) {
    char name[24];
    if (g < 0) std::snprintf(name, sizeof name, "Groupnames.dat");
    else std::snprintf(name, sizeof name, "Group%d.dat", g);
    if (!recordFileWritable(folderFd, name)) blocker = QDir(folder).filePath(QString::fromLatin1(name));
  }
  ::close(folderFd);
  return {blocker, blocker.isEmpty() && probe.full};
}

} // namespace

QString commonDataSetBlocker(const QString &folder) { return probeCommonDataSetFiles(folder).blocker; }

bool probeCommonDataSet(const QString &folder) { return commonDataSetBlocker(folder).isEmpty(); }

ProbeResult probeAdministrator(Session &session) {
  prepareSharedFolder(session.folders.common);
  const FolderProbe probe = probeCommonDataSetFiles(session.folders.common);
  session.commonDataSetBlocker = probe.blocker;
  if (session.commonDataSetBlocker.isEmpty()) {
    session.limitedUser = 0;
    // The choice stays as the user made it: nothing is saved for a full disk.
    session.commonDataSetFull = probe.full;
    return session.commonDataSetFull ? ProbeResult::CommonFull : ProbeResult::CommonUsable;
  }
  session.commonDataSetFull = false;
  const bool wasCommon = session.settings.DataLocation == 1;
  session.limitedUser = 1;
  session.settings.DataLocation = 0;
  session.saveSettings();
  return wasCommon ? ProbeResult::MovedToPrivate : ProbeResult::PrivateOnly;
}

QString commonDataSetFullMessage(const QString &commonFolder) {
  return QCoreApplication::translate(
             "Session", "The disk that holds the common data set in %1 is full.\n\n"
                        "The common data set is shown, but nothing can be saved to it until space is freed on "
                        "that disk. Your choice of data set is kept.")
      .arg(commonFolder);
}

QString movedToPrivateMessage(const QString &commonFolder, const QString &blocker) {
  return QCoreApplication::translate("Session",
                                     "The common data set in %1 cannot be written with your rights, so your private "
                                     "data set is used instead.\n\n")
             .arg(commonFolder) +
         blockerText(commonFolder, blocker);
}

QString commonDataSetRefusedMessage(const QString &commonFolder, const QString &blocker) {
  return QCoreApplication::translate("Session",
                                     "The common data set in %1 cannot be written with your rights. Nothing was "
                                     "done, to it or to your private data set.\n\n")
             .arg(commonFolder) +
         blockerText(commonFolder, blocker);
}

QString blockerText(const QString &commonFolder, const QString &blocker) {
  struct stat st {};
  const bool looked =
      !blocker.isEmpty() && blocker != commonFolder && ::lstat(QFile::encodeName(blocker).constData(), &st) == 0;
  // A link, a pipe or a folder under a record file's name is judged as
  // itself: whoever owns what a link names has nothing to do with it.
  if (looked && !S_ISREG(st.st_mode)) {
    const int error = S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return plantedInCommonFolderText(blocker, error);
  }
  // A record file another member made (or copied in) while their copy kept
  // it to themselves: its owner is the one who can open it to the group.
  if (looked) {
    const struct passwd *owner = ::getpwuid(st.st_uid);
    const QString who = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid);
    return QCoreApplication::translate("Session",
                                       "%1 belongs to %2, and only its owner may write it. It opens to the whole group "
                                       "the next time %2 starts the program on the common data set. Or ask whoever "
                                       "looks after this computer to let the group write it.")
        .arg(blocker, who);
  }
  return QCoreApplication::translate("Session",
                                     "Ask whoever looks after this computer to let you write that folder and its files "
                                     "(for example by adding you to its group).");
}

QString plantedInCommonFolderText(const QString &path, int error) {
  return QCoreApplication::translate("Session",
                                     "%1 was planted in the common folder where the program keeps a file: %2. "
                                     "Ask whoever looks after this computer to remove it.")
      .arg(path, dataFileRefusalText(error));
}
