#include "store/settings.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

// A link, a FIFO or a folder under the settings' name was not written by
// the program: it is renamed out of the way (the entry itself, never what a
// link names), so that the program starts with its defaults and can save
// its own file.
QString setAsideSettings(const QString &path, int error) {
  const QString aside =
      path + QStringLiteral(".set-aside-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const bool moved = ::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                                 QFile::encodeName(aside).constData(), RENAME_NOREPLACE) == 0;
  QString text = QCoreApplication::translate("Settings", "The settings file %1 was not used: %2.")
                     .arg(path, dataFileRefusalText(error));
  if (moved) text += QCoreApplication::translate("Settings", " It was set aside as %1.").arg(aside);
  return text + QCoreApplication::translate("Settings", " The program starts with its default settings.");
}

void clamp(std::int16_t &value, int low, int high, std::int16_t fallback) {
  if (value < low || value > high) value = fallback;
}

} // namespace

QString settingsPath(const QString &privateDataFolder) { return privateDataFolder + QStringLiteral("Dial.ini"); }

void distinctColumnGroups(std::array<std::int16_t, 3> &groups) {
  for (int c = 1; c < 3; ++c) {
    bool repeated = false;
    for (int earlier = 0; earlier < c; ++earlier) repeated = repeated || groups[earlier] == groups[c];
    if (!repeated) continue;
    for (std::int16_t g = 0; g < kGroupCount; ++g) {
      if (g != groups[0] && g != groups[1] && g != groups[2]) {
        groups[c] = g;
        break;
      }
    }
  }
}

void validateSettings(SettingsRecord &s) {
  for (int c = 0; c < 3; ++c) {
    clamp(s.CommonColumnGroups[c], 0, kGroupCount - 1, std::int16_t(c));
    clamp(s.PrivateColumnGroups[c], 0, kGroupCount - 1, std::int16_t(c));
  }
  // Two columns on one group would show one contact in two slots, and a
  // drop into one could write over a contact the other shows.
  distinctColumnGroups(s.CommonColumnGroups);
  distinctColumnGroups(s.PrivateColumnGroups);
  clamp(s.QuickHelpOff, 0, 1, 0);
  clamp(s.ModemPort, 0, 7, 0);
  clamp(s.HotKey, 1, 12, 1);
  for (auto *edge : {&s.EdgeTop, &s.EdgeBottom, &s.EdgeLeft, &s.EdgeRight}) clamp(*edge, 0, 1, 0);
  clamp(s.AutoMinimize, 0, 1, 0);
  clamp(s.LargeNotesFont, 0, 1, 0);
  clamp(s.DataLocation, 0, 1, 1);
}

bool correctWindowPosition(SettingsRecord &s, QSize screenTwips) {
  bool save = false;
  if (s.WindowTop > screenTwips.height() - 1000 || s.WindowLeft > screenTwips.width() - 1000) {
    s.WindowTop = 0;
    s.WindowLeft = 0;
    save = true;
  }
  if (s.WindowTop < 0) s.WindowTop = 0;
  if (s.WindowLeft < 0) s.WindowLeft = 0;
  return save;
}

LoadedSettings readSettings(const QString &folder, QSize screenTwips, SettingsSave when) {
  LoadedSettings loaded;
  std::optional<QByteArray> stored;
  try {
    stored = readDataFileIfPresent(settingsPath(folder));
  } catch (const DataFileError &e) {
    if (e.error != ELOOP && e.error != EINVAL && e.error != EISDIR) throw;
    loaded.setAsideText = setAsideSettings(settingsPath(folder), e.error);
  }
  const qint64 length = stored ? stored->size() : 0;
  bool save = false;
  if (length != 0) {
    // A file cut short keeps the fields it has; the missing ones take the
    // values of a new file (not zeros, which would switch the data set and
    // the columns), and the file is made whole again.
    QByteArray bytes = SettingsRecord{}.encode();
    const qint64 kept = std::min<qint64>(length, SettingsRecord::kSize);
    bytes.replace(0, kept, stored->left(kept));
    loaded.record = SettingsRecord::decode(bytes);
    save = length < SettingsRecord::kSize;
  } else {
    loaded.firstRun = true;
    loaded.record = SettingsRecord{};
    save = true;
  }
  if (when == SettingsSave::Later) {
    validateSettings(loaded.record);
    loaded.saveDue = correctWindowPosition(loaded.record, screenTwips) || save;
    return loaded;
  }
  if (save) {
    // A disk too full for the file leaves none (never an empty one): the
    // program runs on the values in memory and saves them when it can.
    try {
      writeSettings(folder, loaded.record);
    } catch (const DataFileError &) {
    }
  }
  validateSettings(loaded.record);
  if (correctWindowPosition(loaded.record, screenTwips)) {
    try {
      writeSettings(folder, loaded.record);
    } catch (const DataFileError &) {
    }
  }
  return loaded;
}

void writeSettings(const QString &folder, const SettingsRecord &settings) {
  // Replaced whole like every other file: a kill or a full disk leaves the
  // old settings or the new ones. Longer files keep their tail, as a write
  // in place would have left it.
  QByteArray bytes = settings.encode();
  const std::optional<QByteArray> old = readDataFileIfPresent(settingsPath(folder));
  if (old && old->size() > bytes.size()) bytes.append(old->mid(bytes.size()));
  // The same settings again (each start shows the groups it read from them)
  // are not written and forced to the disk once more; a file others may
  // read is still replaced by one of the user's own.
  struct stat st {};
  if (old && *old == bytes && ::stat(QFile::encodeName(settingsPath(folder)).constData(), &st) == 0 &&
      (st.st_mode & 077) == 0)
    return;
  replaceFileAtomically(settingsPath(folder), bytes, FileSharing::Private);
}
