#pragma once
// Dial.ini: the one settings record, always in the private data folder.

#include "store/records.h"

#include <QSize>
#include <QString>

QString settingsPath(const QString &privateDataFolder);

// Replaces every out-of-range field by its default, as the file is loaded,
// and a column group that repeats an earlier column's by the lowest group
// no column shows.
void distinctColumnGroups(std::array<std::int16_t, 3> &groups);
void validateSettings(SettingsRecord &settings);

// Brings a saved window place back onto a screen of the given size (twips).
// Returns true when the correction must be written back at once; the
// correction of a negative top or left alone is kept in memory only.
bool correctWindowPosition(SettingsRecord &settings, QSize screenTwips);

// When readSettings writes what it made or mended: at once, or by the caller
// (the start, whose window need not wait for the disk).
enum class SettingsSave { Now, Later };

struct LoadedSettings {
  SettingsRecord record;
  bool firstRun = false;
  // With SettingsSave::Later: the file is missing, short or off the screen,
  // and the caller saves the settings it runs on.
  bool saveDue = false;
  // A link, a FIFO or a folder under the file's name: set aside, the
  // defaults taken, and this said to the user.
  QString setAsideText;
};

// Reads Dial.ini, creating it with the defaults when it is missing or
// empty (or not a regular file: see LoadedSettings::setAsideText), then validates it against a screen of the given size
// in twips. A file that cannot be written (a full disk) is left as it was, never empty.
LoadedSettings readSettings(const QString &privateDataFolder, QSize screenTwips, SettingsSave when = SettingsSave::Now);
// Replaces Dial.ini whole (atomic replace). Failures throw DataFileError.
void writeSettings(const QString &privateDataFolder, const SettingsRecord &settings);
