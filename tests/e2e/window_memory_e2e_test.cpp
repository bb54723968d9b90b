// The real program under three window managers, each with a frame of its
// own: the window comes back where it was left, start after start, and the
// dialogs that open over it stand where their places say, frames counted.

#include "support/slot_places.h"
#include "support/x_session.h"

#include "store/records.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

constexpr QSize kScreen(1280, 1024);

// Client pixels (96 dpi) of slot 3 of the first column.
constexpr QPoint kSlot((36 + 36 + 600) / 15, (36 + 1173 + 120) / 15);

class WindowMemory : public ::testing::TestWithParam<WindowManager> {
protected:
  XSession x{GetParam()};
  Program program{x};

  bool hasTray() const { return GetParam() == WindowManager::Icewm; }
  // The window's place as Dial.ini holds it, in twips.
  QPoint savedPlace() const {
    const SettingsRecord s = SettingsRecord::decode(program.readFile(program.privateDataFolder() + "Dial.ini"));
    return QPoint(s.WindowLeft, s.WindowTop);
  }

  // Waits until the window manager has framed `window` and its place holds still.
  bool settled(const QString &window) {
    if (!waitUntil([&] { return x.run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).contains('='); })) return false;
    QRect last;
    return waitUntil([&] {
      const QRect now = x.outerGeometry(window);
      const bool still = now == last;
      last = now;
      QThread::msleep(150);
      return still;
    });
  }
  QString opened(const QString &regex) {
    QString w;
    waitUntil([&] { return !(w = x.viewableNamed(regex)).isEmpty(); });
    if (!w.isEmpty()) settled(w);
    return w;
  }
  void clickAt(const QString &window, QPoint p, int button = 1) {
    x.moveTo(window, p);
    x.run("xdotool", {"click", QString::number(button)});
  }
  // A later start: the window exists at once but stays out of sight until
  // a second start brings it forward.
  QString startLater() {
    program.start();
    QString window;
    waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); });
    return window;
  }
  bool bringForward(const QString &window) {
    QProcess *second = program.start();
    second->waitForFinished(15000);
    return waitUntil([&] { return x.isViewable(window); }) && settled(window);
  }
  void endAll() {
    for (QProcess *p : program.processes())
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
  }
};

QString traceOf(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

TEST_P(WindowMemory, TheFirstRunIsCentredAndFiveStartsLeaveTheWindowWhereItWasLeft) {
  const QString first = program.startShown();
  ASSERT_FALSE(first.isEmpty()) << "the main window did not appear";
  ASSERT_TRUE(settled(first));
  const QRect centred = x.outerGeometry(first);
  EXPECT_NEAR(centred.left(), (kScreen.width() - centred.width()) / 2, 1) << traceOf(centred).toStdString();
  EXPECT_NEAR(centred.top(), (kScreen.height() - centred.height()) / 2, 1) << traceOf(centred).toStdString();

  // The user drags it elsewhere; the housekeeping saves the new place.
  x.run("xdotool", {"windowmove", first, "230", "140"});
  ASSERT_TRUE(waitUntil([&] { return x.outerGeometry(first).topLeft() != centred.topLeft(); }));
  ASSERT_TRUE(settled(first));
  const QRect outer = x.outerGeometry(first), client = x.clientGeometry(first);
  ASSERT_TRUE(waitUntil([&] { return (savedPlace() - QPoint(230 * 15, 140 * 15)).manhattanLength() < 80 * 15; },
                        std::chrono::seconds(10)))
      << "the housekeeping did not save the new place";
  const QPoint saved = savedPlace();

  for (int start = 1; start <= 5; ++start) {
    SCOPED_TRACE(start);
    endAll();
    const QString window = startLater();
    ASSERT_FALSE(window.isEmpty()) << "the main window was not made";
    EXPECT_TRUE(holdsFor([&] { return !x.isViewable(window); }, std::chrono::milliseconds(500)))
        << "a later start stays out of sight";
    if (!hasTray()) {
      EXPECT_TRUE(x.run("xprop", {"-id", window, "WM_STATE"}).contains("Iconic")) << "without a tray it starts iconic";
    }
    ASSERT_TRUE(bringForward(window)) << "the running copy did not come forward";
    EXPECT_EQ(x.outerGeometry(window), outer) << traceOf(x.outerGeometry(window)).toStdString();
    EXPECT_EQ(x.clientGeometry(window), client) << traceOf(x.clientGeometry(window)).toStdString();

    // Put away with the close box and brought back: the same place again.
    x.run("wmctrl", {"-i", "-c", window});
    ASSERT_TRUE(waitUntil([&] { return !x.isViewable(window); }));
    ASSERT_TRUE(bringForward(window));
    EXPECT_EQ(x.outerGeometry(window), outer) << traceOf(x.outerGeometry(window)).toStdString();
    // A housekeeping tick meanwhile must find nothing new to save.
    EXPECT_TRUE(holdsFor([&] { return savedPlace() == saved; }, std::chrono::milliseconds(1200)));
  }
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/window_memory_") + nameOf(GetParam()) + ".png");
}

TEST_P(WindowMemory, DialogsOpenAtTheMainWindowsCornerFramesCounted) {
  const QString main = program.startShown();
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  ASSERT_TRUE(settled(main));
  const QPoint corner = x.outerGeometry(main).topLeft();

  // The group name editor, over the second column, level with the top.
  clickAt(main, headerPoint(2));
  const QString names = opened("^ $");
  ASSERT_FALSE(names.isEmpty()) << "the group name editor did not open";
  EXPECT_NEAR(x.outerGeometry(names).left(), corner.x() + 2736 / 15, 1);
  EXPECT_EQ(x.outerGeometry(names).top(), corner.y());
  x.run("xdotool", {"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(names); }));

  // The picker, in the main window's place, and not in the task bar.
  clickAt(main, headerPoint(1), 3);
  const QString picker = opened("^ Telvarin - Choose group for column 1$");
  ASSERT_FALSE(picker.isEmpty()) << "the picker did not open";
  EXPECT_EQ(x.outerGeometry(picker).topLeft(), corner);
  EXPECT_TRUE(x.run("xprop", {"-id", picker, "_NET_WM_STATE"}).contains("_NET_WM_STATE_SKIP_TASKBAR"));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/picker_place_") + nameOf(GetParam()) + ".png");
  x.run("xdotool", {"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main); }));
  ASSERT_TRUE(settled(main));

  // The contact editor, in the main window's place.
  clickAt(main, kSlot);
  const QString editor = opened("^ ?Contact");
  ASSERT_FALSE(editor.isEmpty()) << "the contact editor did not open";
  EXPECT_EQ(x.outerGeometry(editor).topLeft(), corner);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowMemory,
                         ::testing::Values(WindowManager::Icewm, WindowManager::Openbox, WindowManager::Xfwm4),
                         [](const auto &info) { return std::string(nameOf(info.param)); });
