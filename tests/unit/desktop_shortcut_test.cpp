// The desktop's own keyboard shortcut for `telvarin --toggle`, written with
// the real gsettings tool and GNOME's schemas into GSettings' keyfile
// backend in a configuration folder of the test's own: the program's entry
// is added, changed and removed, and a shortcut of the user's own is left
// as it was.

#include "support/required_package.h"

#include "platform/desktop/desktop_shortcut.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kList = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kEntry = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:");
const QString kUsers = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

class DesktopShortcut : public ::testing::Test {
protected:
  void SetUp() override {
    e2e::requirePackageFile(
        QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.settings-daemon.plugins.media-keys.gschema.xml"),
        "gnome-settings-daemon-common");
    e2e::requirePackageFile(QStringLiteral("/usr/bin/gsettings"), "libglib2.0-bin");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    // The user's own shortcut, set as the desktop's keyboard settings do.
    gsettings({"set", kEntry + kUsers, "command", "'gnome-terminal'"});
    gsettings({"set", kEntry + kUsers, "binding", "'<Super>t'"});
    gsettings({"set", kList, "custom-keybindings", "['" + kUsers + "']"});
  }
  void TearDown() override {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("GSETTINGS_BACKEND");
  }
  static QString gsettings(const QStringList &arguments) {
    QProcess p;
    p.start(QStringLiteral("gsettings"), arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  static QString listed() { return gsettings({"get", kList, "custom-keybindings"}); }
  static QString own(const char *key) {
    return gsettings(
        {"get", kEntry + "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/telvarin/", key});
  }

  QTemporaryDir config;
};

} // namespace

TEST_F(DesktopShortcut, IsAddedChangedAndRemovedLeavingTheUsersOwnAlone) {
  ASSERT_TRUE(platform::desktopShortcutsSupported());
  ASSERT_EQ(platform::setDesktopShortcut("F9", "/usr/bin/telvarin --toggle"), platform::DesktopShortcutResult::Done);
  EXPECT_EQ(own("command"), "'/usr/bin/telvarin --toggle'");
  EXPECT_EQ(own("binding"), "'F9'");
  EXPECT_TRUE(listed().contains(kUsers)) << qPrintable(listed());
  EXPECT_TRUE(listed().contains("/custom-keybindings/telvarin/")) << qPrintable(listed());

  // Another key replaces the program's entry; it is listed once.
  ASSERT_EQ(platform::setDesktopShortcut("F7", "/usr/bin/telvarin --toggle"), platform::DesktopShortcutResult::Done);
  EXPECT_EQ(own("binding"), "'F7'");
  EXPECT_EQ(listed().count("/custom-keybindings/telvarin/"), 1) << qPrintable(listed());

  ASSERT_EQ(platform::removeDesktopShortcut(), platform::DesktopShortcutResult::Done);
  EXPECT_EQ(listed(), "['" + kUsers + "']");
  EXPECT_EQ(own("command"), "''");
  EXPECT_EQ(gsettings({"get", kEntry + kUsers, "command"}), "'gnome-terminal'");
  EXPECT_EQ(gsettings({"get", kEntry + kUsers, "binding"}), "'<Super>t'");
}

TEST(DesktopShortcutCommand, QuotesAProgramPathTheDesktopWouldSplit) {
  const struct {
    const char *path, *command;
  } cases[] = {
      {"/usr/bin/telvarin", "/usr/bin/telvarin --toggle"},
      {"/home/ann/My Programs/telvarin", "'/home/ann/My Programs/telvarin' --toggle"},
      {"/opt/ann's/telvarin", "'/opt/ann'\\''s/telvarin' --toggle"},
      {"/opt/$HOME/telvarin", "'/opt/$HOME/telvarin' --toggle"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(platform::toggleCommand(QString::fromUtf8(c.path)), QString::fromUtf8(c.command)) << c.path;
}
