#include "store/session.h"

#include "store/settings.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

void Session::saveSettings() const { SaveSettings(folders.privateData, settings); }

void Session::selectDataSet() {
  if (settings.DataLocation == 1) {
    currentDataFolder = folders.common;
    columnGroups = settings.CommonColumnGroups;
  } else {
    currentDataFolder = folders.privateData;
    columnGroups = settings.PrivateColumnGroups;
  }
}

void Session::storeColumnGroups() {
  if (settings.DataLocation == 1)
    settings.CommonColumnGroups = columnGroups;
  else
    settings.PrivateColumnGroups = columnGroups;
  saveSettings();
}

bool probeWritableFolder(const QString &folder) {
  const QByteArray path = QFile::encodeName(folder + QStringLiteral("User.txt"));
  // O_NOFOLLOW: the probe must never write through a link planted there.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // An empty probe file has no first character to give back; a space stands
  // in, so that the probe still proves the user may write.
  char c = ' ';
  const bool ok = ::pread(fd, &c, 1, 0) >= 0 && ::pwrite(fd, &c, 1, 0) == 1;
  ::close(fd);
  return ok && ::unlink(path.constData()) == 0;
}

void ProbeAdministrator(Session &session) {
  if (probeWritableFolder(session.folders.windows)) {
    session.limitedUser = 0;
    return;
  }
  session.limitedUser = 1;
  session.settings.DataLocation = 0;
  session.saveSettings();
}
