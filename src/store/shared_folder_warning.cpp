#include "store/shared_folder_warning.h"

#include "platform/files/folder_file_system.h"

#include <QCoreApplication>
#include <QDir>

QString sharedFolderWarning(const QString &folder) {
  const FolderFileSystem fs = folderFileSystem(folder);
  if (fs.locksReachOtherMachines) return {};
  return QCoreApplication::translate("SharedFolderWarning",
                                     "%1 is on a %2 mount, which cannot keep two machines from writing it at once: "
                                     "use it from one machine at a time.")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), fs.type.isEmpty() ? QStringLiteral("network") : fs.type);
}
