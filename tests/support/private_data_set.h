#pragma once
// The data set most end-to-end tests start on: the user's private one, with
// the main window's client area at a known place on the screen, so that the
// points the tests aim at in it are known too.

#include "store/settings.h"

#include <QDir>
#include <QString>

namespace e2e {

// Where the main window's client area is put, in pixels.
inline constexpr int kMainWindowLeft = 100;
inline constexpr int kMainWindowTop = 80;

// Saves `settings` as the user's settings in `folder` (made when missing),
// with the private data set in use and the main window at its known place.
inline void savePrivateSettings(const QString &folder, SettingsRecord settings = {}) {
  QDir().mkpath(folder);
  settings.DataLocation = 0;
  settings.WindowLeft = kMainWindowLeft * 15;
  settings.WindowTop = kMainWindowTop * 15;
  writeSettings(folder, settings);
}

} // namespace e2e
