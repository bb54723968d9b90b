// The activation key on a Wayland desktop whose portal binds global
// shortcuts (KDE Plasma's does): Debian's real xdg-desktop-portal runs on the
// test's own session bus with a backend that stands for the desktop
// (tests/e2e/portal/global_shortcuts_backend.py). The program binds its key
// there at start, and the desktop's report of the key brings the hidden
// window up and puts it away again.

#include "support/private_data_set.h"
#include "support/program_fixture.h"

#include "store/settings.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const char *const kPortal = "/usr/libexec/xdg-desktop-portal";
const QString kDesktop = QStringLiteral("telvarintest");

class PortalShortcut : public ProgramFixture {
protected:
  QTemporaryDir portals;
  QProcess backend, portal;

  void SetUp() override {
    if (!QFile::exists(QString::fromLatin1(kPortal))) GTEST_SKIP() << "needs xdg-desktop-portal";
    SettingsRecord settings;
    settings.HotKey = 9; // F9
    savePrivateSettings(folder(), settings);

    backend.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    backend.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(PORTAL_BACKEND)});
    ASSERT_EQ(nextLine(), "up") << "the desktop's backend did not come up";

    // The portal finds its backends by the desktop's name in .portal files.
    QFile file(portals.path() + "/telvarintest.portal");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[portal]\nDBusName=org.freedesktop.impl.portal.desktop.telvarintest\n"
               "Interfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=telvarintest\n");
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DESKTOP_PORTAL_DIR", portals.path());
    env.insert("XDG_CURRENT_DESKTOP", kDesktop);
    portal.setProcessEnvironment(env);
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal.setStandardOutputFile(QProcess::nullDevice());
    portal.start(QString::fromLatin1(kPortal), {QStringLiteral("--replace")});
    ASSERT_TRUE(waitUntil([] {
      return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value();
    })) << "the portal did not come up";
  }
  void TearDown() override {
    for (QProcess *p : {&portal, &backend}) {
      p->kill();
      p->waitForFinished(3000);
    }
  }
  // The backend's next line, or empty after a while.
  QString nextLine() {
    QString line;
    waitUntil([&] {
      if (!backend.canReadLine()) backend.waitForReadyRead(100);
      if (!backend.canReadLine()) return false;
      line = QString::fromUtf8(backend.readLine()).trimmed();
      return true;
    });
    return line;
  }
  QProcessEnvironment waylandSession() const {
    QProcessEnvironment env;
    env.insert("XDG_SESSION_TYPE", "wayland");
    env.insert("XDG_CURRENT_DESKTOP", kDesktop);
    return env;
  }
};

} // namespace

TEST_F(PortalShortcut, TheKeyIsBoundAtTheDesktopAndItsPressTogglesTheWindow) {
  program.start(waylandSession());
  EXPECT_EQ(nextLine(), "bound toggle F9") << "the program bound no shortcut at the desktop";
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
  ASSERT_FALSE(x.isViewable(window)) << "a later run came up instead of waiting in the tray";

  backend.write("press\n");
  ASSERT_EQ(nextLine(), "pressed");
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the desktop's key did not bring the window up";
  ASSERT_TRUE(x.ready(window));

  backend.write("press\n");
  ASSERT_EQ(nextLine(), "pressed");
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(window); })) << "the second press did not put the window away";
}
