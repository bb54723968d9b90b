#include "store/session.h"

#include "store/settings.h"

#include "store/data_file.h"
#include "store/folders.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

bool Session::saveSettings() const {
  try {
    SaveSettings(folders.privateData, settings);
    return true;
  } catch (const DataFileError &e) {
    // The settings stay in memory and go with the next save that can be
    // made; a window place saved every second must not end the program.
    static bool told = false;
    if (!told) std::fprintf(stderr, "Telvarin: the settings could not be saved: %s\n", e.what());
    told = true;
    return false;
  }
}

void Session::selectDataSet() {
  if (settings.DataLocation == 1) {
    currentDataFolder = folders.common;
    columnGroups = settings.CommonColumnGroups;
    // Files this user copied in (or saved with an older version) keep modes
    // that shut the rest of the group out.
    mendSharedFileModes(currentDataFolder);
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
  // A unique name opened O_CREAT|O_EXCL: the probe never opens, writes or
  // deletes a file it did not create, nor writes through a planted link.
  QByteArray path = QFile::encodeName(folder + QStringLiteral(".telvarin-probe-XXXXXX"));
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const char c = ' ';
  const bool wrote = ::pwrite(fd, &c, 1, 0) == 1;
  ::close(fd);
  const bool removed = ::unlink(path.constData()) == 0;
  return wrote && removed;
}

bool probeCommonDataSet(const QString &folder) {
  if (!probeWritableFolder(folder)) return false;
  // Notes are replaced through the folder; the record files are written in
  // place, so each of them must be writable too.
  QDir dir(folder);
  const QStringList recordFiles =
      dir.entryList({QStringLiteral("Groupnames.dat"), QStringLiteral("Group*.dat")}, QDir::Files | QDir::System);
  for (const QString &name : recordFiles)
    if (!canWriteDataFile(dir.filePath(name))) return false;
  return true;
}

ProbeResult ProbeAdministrator(Session &session) {
  prepareSharedFolder(session.folders.common);
  if (probeCommonDataSet(session.folders.common)) {
    session.limitedUser = 0;
    return ProbeResult::CommonUsable;
  }
  const bool wasCommon = session.settings.DataLocation == 1;
  session.limitedUser = 1;
  session.settings.DataLocation = 0;
  session.saveSettings();
  return wasCommon ? ProbeResult::MovedToPrivate : ProbeResult::PrivateOnly;
}

QString movedToPrivateMessage(const QString &commonFolder) {
  return QStringLiteral("The common data set in %1 cannot be written with your rights, so your private data "
                        "set is used instead.\n\nAsk whoever looks after this computer to let you write that "
                        "folder and its files (for example by adding you to its group).")
      .arg(commonFolder);
}
