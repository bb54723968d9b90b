// The desktop a saved window place is checked against: all screens, so a
// window left on a second monitor is not sent back to the first.

#include "platform/desktop/twips.h"
#include "platform/x11/desktop_extent.h"
#include "store/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DesktopExtent, ReachesTheFarthestRightAndBottomEdgesOfAnyScreen) {
  struct Case {
    const char *what;
    QList<QRect> screens;
    QSize extent;
  };
  const Case cases[] = {
      {"one screen", {QRect(0, 0, 1280, 768)}, QSize(1280, 768)},
      {"a second monitor to the right", {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, QSize(3200, 1080)},
      {"the primary on the right", {QRect(1280, 0, 1920, 1080), QRect(0, 0, 1280, 1024)}, QSize(3200, 1080)},
      {"stacked", {QRect(0, 0, 1920, 1080), QRect(320, 1080, 1280, 1024)}, QSize(1920, 2104)},
  };
  for (const Case &c : cases) EXPECT_EQ(platform::desktopExtent(c.screens), c.extent) << c.what;
}

TEST(DesktopExtent, AWindowSavedOnASecondMonitorKeepsItsPlace) {
  Twips::setPerPixel(15.0);
  const QSize px = platform::desktopExtent({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)});
  const QPoint desktop = Twips::fromPixels(QPoint(px.width(), px.height()));
  Twips::setPerPixel(0);

  struct Case {
    int left, top;
    bool kept;
  };
  const Case cases[] = {
      {30000, 1500, true}, // on the second monitor
      {57600 - 1000, 16200 - 1000, true},
      {57600 - 999, 1500, false}, // past the right end of the desktop
      {30000, 16200 - 999, false},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    SettingsRecord saved;
    saved.WindowLeft = c.left;
    saved.WindowTop = c.top;
    writeSettings(folder, saved);
    const SettingsRecord loaded = readSettings(folder, QSize(desktop.x(), desktop.y())).record;
    EXPECT_EQ(loaded.WindowLeft, c.kept ? c.left : 0) << c.left << "," << c.top;
    EXPECT_EQ(loaded.WindowTop, c.kept ? c.top : 0) << c.left << "," << c.top;
  }
}
