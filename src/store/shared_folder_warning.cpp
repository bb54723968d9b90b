/*
 * Tells whether a data folder's mount keeps its locks on this machine and, when it does, builds
 * the translated notice naming the cleaned folder path and the mount type.
 */
#include "store/shared_folder_warning.h"

#include "platform/files/folder_file_system.h"

#include <QCoreApplication>
#include <QDir>

QString mountKeepingLocksHere(const QString &folder) {
  const FolderFileSystem fs = folderFileSystem(folder);
  if (fs.locksReachOtherMachines) return {};
  // A mount whose type is unknown still counts, and is named "network" in the notice.
  return fs.type.isEmpty() ? QStringLiteral("network") : fs.type;
}

QString sharedFolderWarning(const QString &folder) {
  const QString mount = mountKeepingLocksHere(folder);
  if (mount.isEmpty()) return {};
  return QCoreApplication::translate("SharedFolderWarning",
                                     "%1 is on a %2 mount, which cannot keep two machines from writing it at once: "
                                     "use it from one machine at a time.")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), mount);
}
