// The real program under a private X display with icewm: the activation key
// brings the hidden main window up from another program and puts it away
// again, and other keys pass through; the tray icon does the same with a
// left click, and its menu's Close ends the program; a chosen screen edge
// shows the "Dialer" button under the pointer.

#include "support/private_data_set.h"
#include "support/process_maps.h"
#include "support/x_session.h"

#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSize>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    e2e::savePrivateSettings(program.privateDataFolder(), settings);
    program.start();
    QString window;
    EXPECT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
    return window;
  }

  // Whether another client holds `key`. A free key is taken for an instant
  // by the probe, so ask only once the program has armed its own.
  bool keyTaken(const QString &key) {
    QProcess probe;
    probe.setProcessEnvironment(env());
    probe.start(QStringLiteral(KEY_HOLDER), {"probe", key});
    return probe.waitForFinished(5000) && probe.exitCode() == 1;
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
    const bool ok = waitUntil([&] { return activeWindow() == loggerWindow; });
    if (!ok) x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/logger_not_active.png"));
    ASSERT_TRUE(ok);
  }
  QString activeWindow() const { return x.run("xdotool", {"getactivewindow"}).trimmed(); }
  QString logged() {
    keyLogger->waitForReadyRead(100);
    loggedText += QString::fromUtf8(keyLogger->readAllStandardOutput());
    return loggedText;
  }
  bool loggerGot(const QString &key) { return logged().contains(QStringLiteral(", %1)").arg(key)); }
  void typeKey(const QString &key) { x.run("xdotool", {"key", key}); }

  // The program's icon in icewm's tray, once it is there.
  QString trayIcon() const {
    return shownWindow([](QSize s) { return s.width() <= 64 && s.height() <= 64; });
  }
  // The tray menu: wider than the icon, far smaller than the windows.
  QString trayMenu() const {
    return shownWindow([](QSize s) { return s.width() > 64 && s.width() < 400 && s.height() < 400; });
  }
  QString shownWindow(const std::function<bool(QSize)> &sizeFits) const {
    for (const QString &w : x.run("xdotool", {"search", "--class", "telvarin"}).split('\n', Qt::SkipEmptyParts)) {
      const QString info = x.run("xwininfo", {"-id", w});
      if (!info.contains("IsViewable")) continue;
      const auto size = [&](const char *what) {
        const int at = info.indexOf(what);
        return at < 0 ? 9999 : info.mid(at + int(strlen(what))).section('\n', 0, 0).trimmed().toInt();
      };
      if (sizeFits(QSize(size("Width:"), size("Height:")))) return w;
    }
    return {};
  }
  QString waitForTrayIcon() const {
    QString icon;
    waitUntil([&] { return !(icon = trayIcon()).isEmpty(); });
    return icon;
  }
  void clickTray(const QString &icon, int button) {
    x.run("xdotool", {"mousemove", "--window", icon, "8", "8"});
    x.run("xdotool", {"click", QString::number(button)});
  }

  QString loggedText;
};

} // namespace

TEST_F(Activation, TheKeyBringsTheHiddenWindowUpAndPutsItAwayAndNeverReachesTheProgramInFront) {
  SettingsRecord s;
  s.HotKey = 7;
  const QString main = startHidden(s);
  ASSERT_FALSE(waitForTrayIcon().isEmpty()) << "the program did not finish starting"; // the key is armed before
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
  EXPECT_FALSE(keyTaken("F9"));
}

TEST_F(Activation, ALeftClickOnTheTrayIconBringsTheWindowUpAndAnotherPutsItAway) {
  const QString main = startHidden(SettingsRecord{});
  const QString icon = waitForTrayIcon();
  ASSERT_FALSE(icon.isEmpty()) << "no icon in the tray";
  EXPECT_FALSE(x.isViewable(main));

  clickTray(icon, 1);
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(main) && activeWindow() == main; }))
      << "the tray click did not bring the window up";
  clickTray(icon, 1);
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(main); })) << "a click with the window in front must put it away";
}

TEST_F(Activation, TheTrayMenusCloseSavesTheOpenEditorAndEndsTheProgram) {
  SettingsRecord s;
  const QString main = startHidden(s);
  const QString icon = waitForTrayIcon();
  ASSERT_FALSE(icon.isEmpty());
  clickTray(icon, 1);
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main); }));

  // A click on the first slot opens the contact editor, modal, over the hidden main window.
  x.moveTo(main, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  x.run("xdotool", {"click", "1"});
  QString editor;
  ASSERT_TRUE(waitUntil([&] { return !(editor = x.viewableNamed("^Contact")).isEmpty(); }));
  x.run("xdotool", {"windowactivate", "--sync", editor});
  x.run("xdotool", {"type", "Tray Saved"});

  clickTray(icon, 3);
  const bool menuShown = waitUntil([&] { return !trayMenu().isEmpty(); });
  if (!menuShown) x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/tray_menu_missing.png"));
  ASSERT_TRUE(menuShown) << "no menu";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/tray_menu.png"));
  ASSERT_TRUE(QFileInfo::exists(program.runTimeFolder() + "telvarin-dial.socket"));
  x.run("xdotool", {"key", "Down", "Down", "Return"}); // Close, after Show

  QProcess *running = program.processes().front();
  EXPECT_TRUE(running->waitForFinished(5000)) << "the program did not end";
  // Nothing of the run is left behind, and nothing of it was ever kept
  // among the data that users copy.
  EXPECT_FALSE(QFileInfo::exists(program.runTimeFolder() + "telvarin-dial.socket"));
  for (const char *name : {"telvarin-dial.socket", "telvarin-start.lock", "lnch.dat"})
    EXPECT_FALSE(QFileInfo::exists(program.privateDataFolder() + name)) << name;
  EXPECT_TRUE(waitUntil([&] { return trayIcon().isEmpty(); })) << "the icon stayed in the tray";
  const ContactRecord saved = readContact(program.dataFolder(), 0, 0);
  EXPECT_TRUE(saved.main.name.toString().startsWith("Tray Saved")) << saved.main.name.toString().toStdString();
}

// The tray menu's Close ends the program within the second it promises,
// every time: nothing it leaves behind (a thread, a save, the bus) holds the
// end up.
TEST_F(Activation, TheTrayMenusCloseEndsTheProgramWithinASecondEveryTime) {
  for (int attempt = 1; attempt <= 20; ++attempt) {
    SCOPED_TRACE(attempt);
    startHidden(SettingsRecord{});
    QProcess *running = program.processes().back();
    const QString icon = waitForTrayIcon();
    ASSERT_FALSE(icon.isEmpty());
    clickTray(icon, 3);
    ASSERT_TRUE(waitUntil([&] { return !trayMenu().isEmpty(); })) << "no menu";
    x.run("xdotool", {"key", "Down", "Down"}); // Show, then Close
    QElapsedTimer since;
    since.start();
    x.run("xdotool", {"key", "Return"});
    ASSERT_TRUE(running->waitForFinished(5000)) << "the program did not end";
    EXPECT_LT(since.elapsed(), 1000) << "Close took " << since.elapsed() << " ms";
    ASSERT_TRUE(waitUntil([&] { return trayIcon().isEmpty(); })) << "the icon stayed in the tray";
  }
}

TEST_F(Activation, TheTopEdgeShowsTheButtonUnderThePointerAndItsClickBringsTheWindowUp) {
  SettingsRecord s;
  s.EdgeTop = 1;
  const QString main = startHidden(s);
  ASSERT_FALSE(waitForTrayIcon().isEmpty()); // started and running
  const auto button = [&] { return x.viewableNamed("^Dialer$"); };
  const auto pointAt = [&](int px, int py) {
    x.run("xdotool", {"mousemove", QString::number(px), QString::number(py)});
  };

  pointAt(50, 0); // within 1600 twips of the left end
  // A full housekeeping round with the pointer there shows nothing.
  EXPECT_TRUE(holdsFor([&] { return button().isEmpty(); }, std::chrono::milliseconds(1500)))
      << "the corner must show nothing";

  pointAt(640, 0);
  QString shown;
  ASSERT_TRUE(waitUntil([&] { return !(shown = button()).isEmpty(); })) << "no button at the top edge";
  const QString geometry = x.run("xdotool", {"getwindowgeometry", shown});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/edge_button.png"));
  // 1056 × 336 twips is 70 × 22 pixels, centred on x = 640 at the top.
  EXPECT_TRUE(geometry.contains("Position: 605,0")) << geometry.toStdString();
  EXPECT_TRUE(geometry.contains("Geometry: 70x22")) << geometry.toStdString();

  pointAt(640, 40); // 600 twips below it
  EXPECT_TRUE(waitUntil([&] { return button().isEmpty(); })) << "moving away must close it";

  pointAt(640, 0);
  ASSERT_TRUE(waitUntil([&] { return !button().isEmpty(); }));
  x.run("xdotool", {"click", "1"});
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(main) && activeWindow() == main; }))
      << "the click did not bring the window up";
  EXPECT_TRUE(waitUntil([&] { return button().isEmpty(); }));

  // With the main window in front the edge stays quiet.
  pointAt(640, 300);
  pointAt(640, 0);
  // A full housekeeping round with the pointer there shows nothing.
  EXPECT_TRUE(holdsFor([&] { return button().isEmpty(); }, std::chrono::milliseconds(1500)))
      << "the button showed over the program's own window";
}

TEST_F(Activation, TheKeyLeavesAnOpenEditorInFrontAloneAndBringsItForwardFromElsewhere) {
  SettingsRecord s;
  s.HotKey = 7;
  const QString main = startHidden(s);
  ASSERT_FALSE(waitForTrayIcon().isEmpty());
  startKeyLogger();
  typeKey("F7");
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main) && activeWindow() == main; }));
  x.moveTo(main, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  x.run("xdotool", {"click", "1"});
  QString editor;
  ASSERT_TRUE(waitUntil([&] { return !(editor = x.viewableNamed("^Contact")).isEmpty(); }));
  ASSERT_TRUE(waitUntil([&] { return activeWindow() == editor; }));

  typeKey("F7");
  // For ten times the key's 100 ms the editor stays in front, alone.
  EXPECT_TRUE(holdsFor([&] { return x.isViewable(editor) && activeWindow() == editor && !x.isViewable(main); },
                       std::chrono::milliseconds(1000)))
      << "the main window came up beside its open editor";

  bringLoggerForward();
  typeKey("F7"); // from the other program: the editor comes forward, not the main window
  EXPECT_TRUE(waitUntil([&] { return activeWindow() == editor; }));
  EXPECT_FALSE(x.isViewable(main));
  EXPECT_FALSE(loggerGot("F7"));
}

TEST_F(Activation, TheTrayMenusCallsItemOpensTheCallsWindow) {
  SettingsRecord s;
  startHidden(s);
  const QString icon = waitForTrayIcon();
  ASSERT_FALSE(icon.isEmpty());
  clickTray(icon, 3);
  ASSERT_TRUE(waitUntil([&] { return !trayMenu().isEmpty(); })) << "no menu";
  x.run("xdotool", {"key", "Up", "Return"}); // "Calls…", the last entry
  EXPECT_TRUE(waitUntil([&] { return !x.viewableNamed("^ Telvarin - Calls$").isEmpty(); }))
      << "the Calls window did not open";
}

// libXtst serves only the key pressed for the user when the desktop kept
// the window back: a program that has only started does not map it.
TEST_F(Activation, XTestIsNotMappedAtStart) {
  startHidden(SettingsRecord{});
  ASSERT_FALSE(waitForTrayIcon().isEmpty()) << "the program did not finish starting";
  const qint64 pid = program.processes().back()->processId();
  ASSERT_TRUE(mapsLibrary(pid, QStringLiteral("libQt6Widgets.so"))) << "the maps cannot be read";
  EXPECT_FALSE(mapsLibrary(pid, QStringLiteral("libXtst.so")));
}

// libXi serves only the watch on a chosen edge: a program that watches no
// edge does not map it.
TEST_F(Activation, XInputIsMappedOnlyWhereAnEdgeIsChosen) {
  const struct {
    std::int16_t edgeTop;
    bool mapped;
  } cases[] = {{0, false}, {1, true}};
  for (const auto &c : cases) {
    SettingsRecord s;
    s.EdgeTop = c.edgeTop;
    startHidden(s);
    ASSERT_FALSE(waitForTrayIcon().isEmpty()) << "the program did not finish starting";
    QProcess *copy = program.processes().back();
    ASSERT_TRUE(mapsLibrary(copy->processId(), QStringLiteral("libQt6Widgets.so"))) << "the maps cannot be read";
    EXPECT_EQ(mapsLibrary(copy->processId(), QStringLiteral("libXi.so")), c.mapped) << "edge " << c.edgeTop;
    copy->kill();
    copy->waitForFinished(5000);
    ASSERT_TRUE(waitUntil([&] { return trayIcon().isEmpty(); })) << "the tray icon stayed";
  }
}

TEST_F(Activation, TheTrayMenusCloseWithASaveRefusedKeepsTheTextAndEnds) {
  const QString main = startHidden(SettingsRecord{});
  const QString icon = waitForTrayIcon();
  ASSERT_FALSE(icon.isEmpty());
  clickTray(icon, 1);
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main); }));
  x.moveTo(main, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
  x.run("xdotool", {"click", "1"});
  QString editor;
  ASSERT_TRUE(waitUntil([&] { return !(editor = x.viewableNamed("^Contact")).isEmpty(); }));
  x.run("xdotool", {"windowactivate", "--sync", editor});
  x.run("xdotool", {"type", "Never Lost"});
  // Something that is no file stands where the group file was: the save is refused.
  const QString group = program.dataFolder() + "Group0.dat";
  ASSERT_TRUE(QFile::remove(group));
  ASSERT_EQ(::mkfifo(QFile::encodeName(group).constData(), 0600), 0);

  clickTray(icon, 3);
  ASSERT_TRUE(waitUntil([&] { return !trayMenu().isEmpty(); })) << "no menu";
  x.run("xdotool", {"key", "Down", "Down", "Return"}); // Close, after Show
  // The user reads what went wrong and where the text went, and the
  // program ends.
  QProcess *running = program.processes().front();
  for (int box = 0; box < 3 && running->state() != QProcess::NotRunning; ++box) {
    QString shown;
    if (!waitUntil([&] { return !(shown = x.viewableNamed("^ Telvarin$")).isEmpty(); })) break;
    if (box == 1) x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/tray_close_text_kept.png"));
    x.run("xdotool", {"windowactivate", "--sync", shown});
    x.run("xdotool", {"key", "Return"});
    waitUntil([&] { return !x.isViewable(shown) || running->state() == QProcess::NotRunning; });
  }
  EXPECT_TRUE(running->waitForFinished(5000)) << "the program stayed with the editor open";
  const QByteArray kept = program.readFile(program.privateDataFolder() + "Unsaved contact.txt");
  EXPECT_TRUE(kept.contains("Never Lost")) << kept.constData();
}
