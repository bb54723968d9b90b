// The tray icon through the desktop's StatusNotifierItem service, as KDE
// Plasma's panel and GNOME's AppIndicator extension offer it on Wayland
// (where no X tray exists): a watcher on the test's own session bus stands
// for the panel (tests/e2e/sni/watcher.py). The program registers its item
// there, and the panel's left click brings the hidden window up.

#include "support/private_data_set.h"
#include "support/program_fixture.h"

#include "store/settings.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class TrayService : public ProgramFixture {
protected:
  void SetUp() override {
    savePrivateSettings(folder(), SettingsRecord{}); // a later run: it starts hidden
    watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watcher.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SNI_WATCHER)});
    ASSERT_TRUE(nextLine().startsWith("host")) << "the watcher did not come up";
  }
  void TearDown() override {
    watcher.kill();
    watcher.waitForFinished(3000);
  }
  // The watcher's next line, or empty after a while.
  QString nextLine() {
    QString line;
    waitUntil([&] {
      if (!watcher.canReadLine()) watcher.waitForReadyRead(100);
      if (!watcher.canReadLine()) return false;
      line = QString::fromUtf8(watcher.readLine()).trimmed();
      return true;
    });
    return line;
  }

  QProcess watcher;
};

} // namespace

TEST_F(TrayService, TheIconIsRegisteredWithThePanelAndItsClickBringsTheWindowUp) {
  program.start();
  const QString item = nextLine();
  ASSERT_TRUE(item.startsWith("item ")) << "the program registered no item: " << qPrintable(item);
  EXPECT_TRUE(item.contains("Telvarin", Qt::CaseInsensitive)) << qPrintable(item);
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
  ASSERT_FALSE(x.isViewable(window)) << "a later run came up instead of waiting in the tray";

  watcher.write("activate\n");
  ASSERT_TRUE(nextLine().startsWith("activated"));
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the panel's click did not bring the window up";
}
