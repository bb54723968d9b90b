// The real program under a private X display with icewm: the activation key
// brings the hidden main window up from another program and puts it away
// again, and other keys pass through.

#include "support/x_session.h"

#include "store/settings.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class Activation : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  std::unique_ptr<QProcess> keyLogger, holder;
  QString loggerWindow;

  ~Activation() override {
    for (auto *p : {keyLogger.get(), holder.get()}) {
      if (!p) continue;
      p->kill();
      p->waitForFinished(3000);
    }
  }

  QProcessEnvironment env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", x.display());
    return e;
  }

  // Starts the program hidden in the tray (not a first run) with `settings`;
  // returns its main window.
  QString startHidden(SettingsRecord settings) {
    QDir().mkpath(program.privateDataFolder());
    settings.DataLocation = 0;
    settings.WindowLeft = 100 * 15;
    settings.WindowTop = 80 * 15;
    SaveSettings(program.privateDataFolder(), settings);
    program.start();
    QString window;
    EXPECT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
    return window;
  }

  // Runs `key_holder probe` until the key is taken by someone.
  bool keyTaken(const QString &key) {
    return waitUntil([&] {
      QProcess probe;
      probe.setProcessEnvironment(env());
      probe.start(QStringLiteral(KEY_HOLDER), {"probe", key});
      return probe.waitForFinished(5000) && probe.exitCode() == 1;
    });
  }

  // Another program's window in front, logging every key it receives.
  void startKeyLogger() {
    keyLogger = std::make_unique<QProcess>();
    keyLogger->setProcessEnvironment(env());
    // Line-buffered, so that each key is in the log as soon as it arrives.
    keyLogger->start("stdbuf", {"-oL", "xev", "-event", "keyboard", "-name", "keylogger"});
    ASSERT_TRUE(waitUntil([&] { return !(loggerWindow = x.viewableNamed("^keylogger$")).isEmpty(); }));
    bringLoggerForward();
  }
  void bringLoggerForward() {
    x.run("xdotool", {"windowactivate", "--sync", loggerWindow});
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == loggerWindow; }));
  }
  QString activeWindow() const { return x.run("xdotool", {"getactivewindow"}).trimmed(); }
  QString logged() {
    keyLogger->waitForReadyRead(100);
    loggedText += QString::fromUtf8(keyLogger->readAllStandardOutput());
    return loggedText;
  }
  bool loggerGot(const QString &key) { return logged().contains(QStringLiteral(", %1)").arg(key)); }
  void typeKey(const QString &key) { x.run("xdotool", {"key", key}); }

  QString loggedText;
};

} // namespace

TEST_F(Activation, TheKeyBringsTheHiddenWindowUpAndPutsItAwayAndNeverReachesTheProgramInFront) {
  SettingsRecord s;
  s.HotKey = 7;
  const QString main = startHidden(s);
  ASSERT_TRUE(keyTaken("F7"));
  startKeyLogger();

  typeKey("F7");
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(main) && activeWindow() == main; }))
      << "the main window did not come to the front";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/activation_key.png"));

  typeKey("F7");
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(main); })) << "F7 in front did not put the window away";

  bringLoggerForward();
  typeKey("F6");
  EXPECT_TRUE(waitUntil([&] { return loggerGot("F6"); })) << "F6 must pass through";
  EXPECT_FALSE(loggerGot("F7")) << logged().toStdString();
  EXPECT_FALSE(x.isViewable(main)) << "F6 is not the activation key";
}

TEST_F(Activation, AKeyHeldByAnotherProgramIsNamedToTheUserAndTheProgramRunsOn) {
  holder = std::make_unique<QProcess>();
  holder->setProcessEnvironment(env());
  holder->start(QStringLiteral(KEY_HOLDER), {"hold", "F9"});
  ASSERT_TRUE(holder->waitForReadyRead(10000));

  SettingsRecord s;
  s.HotKey = 9;
  startHidden(s);
  QString box;
  EXPECT_TRUE(waitUntil([&] { return !(box = x.viewableNamed("^ Telvarin$")).isEmpty(); }))
      << "no message about the key";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/activation_key_in_use.png"));
  EXPECT_EQ(program.processes().front()->state(), QProcess::Running);

  holder->kill();
  holder->waitForFinished(3000);
  // The program did not take the key half-way meanwhile: it is free.
  QProcess probe;
  probe.setProcessEnvironment(env());
  probe.start(QStringLiteral(KEY_HOLDER), {"probe", "F9"});
  ASSERT_TRUE(probe.waitForFinished(5000));
  EXPECT_EQ(probe.exitCode(), 0);
}
