#include "store/settings.h"

#include "store/data_file.h"

namespace {

void clamp(std::int16_t &value, int low, int high, std::int16_t fallback) {
  if (value < low || value > high) value = fallback;
}

} // namespace

QString settingsPath(const QString &privateDataFolder) {
  return privateDataFolder + QStringLiteral("Dial.ini");
}

void validateSettings(SettingsRecord &s) {
  for (int c = 0; c < 3; ++c) {
    clamp(s.CommonColumnGroups[c], 0, kGroupCount - 1, std::int16_t(c));
    clamp(s.PrivateColumnGroups[c], 0, kGroupCount - 1, std::int16_t(c));
  }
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

LoadedSettings LoadSettings(const QString &folder, QSize screenTwips) {
  LoadedSettings loaded;
  {
    DataFile file = OpenDataFile(settingsPath(folder));
    if (file.length() != 0) {
      loaded.record = SettingsRecord::decode(file.read(0, SettingsRecord::kSize));
    } else {
      loaded.firstRun = true;
      loaded.record = SettingsRecord{};
      file.write(0, loaded.record.encode());
    }
  }
  validateSettings(loaded.record);
  if (correctWindowPosition(loaded.record, screenTwips)) SaveSettings(folder, loaded.record);
  return loaded;
}

void SaveSettings(const QString &folder, const SettingsRecord &settings) {
  DataFile file = OpenDataFile(settingsPath(folder));
  file.write(0, settings.encode());
}
