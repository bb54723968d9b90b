/*
 * Drives ActivationRoutine against FakeDesktop. FakeDesktop keeps the foreground window, the main
 * window's minimised state and an open modal window, records each call in log, and can refuse or
 * redirect setForegroundWindow. A table of cases fixes, for each starting situation, the exact
 * calls, the remembered last foreground window and the failure count afterwards. Two more tests
 * cover another program window winning the foreground and the limit on repeated key presses.
 */
#include "activation/activation_routine.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Ids 1 and 2 are the program's own main window and editor. 50 and 51 belong to another program.
constexpr platform::WindowId kMain = 1, kEditor = 2, kOther = 50, kOtherToo = 51;

// The program's windows and one other program, with a window manager that
// may refuse to bring anything forward.
class FakeDesktop : public ActivationHost {
public:
  platform::WindowId fg = kOther;
  platform::WindowId lastFg = kOther;
  platform::WindowId modal = 0;
  bool mainMinimized = true;
  bool refuses = false;
  platform::WindowId wmPicks = 0; // the window the manager brings forward instead, if any
  QStringList log;
  int presses = 0;

  platform::WindowId foregroundWindow() override { return fg; }
  platform::WindowId mainWindow() const override { return kMain; }
  bool isProgramWindow(platform::WindowId w) const override { return w == kMain || w == kEditor; }
  platform::WindowId openModalWindow() const override { return modal; }
  bool isMainMinimized() const override { return mainMinimized; }
  void minimizeMain() override {
    log << "minimize";
    mainMinimized = true;
  }
  void restoreMain() override {
    log << "restore";
    mainMinimized = false;
  }
  void setTopmost(platform::WindowId w) override { log << QStringLiteral("topmost %1").arg(w); }
  void clearTopmost(platform::WindowId w) override { log << QStringLiteral("untopmost %1").arg(w); }
  // With refuses set, the request is logged but the foreground stays. With wmPicks set, that
  // window comes forward instead of the one asked for.
  void setForegroundWindow(platform::WindowId w) override {
    log << QStringLiteral("foreground %1").arg(w);
    if (!refuses) fg = wmPicks ? wmPicks : w;
  }
  platform::WindowId lastForegroundWindow() const override { return lastFg; }
  void setLastForegroundWindow(platform::WindowId w) override { lastFg = w; }
  // Presses are only counted, not fed back. The press-limit test runs the routine again itself.
  void pressActivationKey(std::int16_t hotKey) override {
    log << QStringLiteral("press F%1").arg(hotKey);
    ++presses;
  }
};

// One row per situation. trayClickFg is the foreground recorded at a tray click, with 0 for none,
// and log is the exact call sequence expected. lastFgAfter and failuresAfter are the state after
// one run.
struct Case {
  const char *name;
  bool mainMinimized;
  platform::WindowId fg, trayClickFg, lastFg, modal;
  bool refuses;
  std::int16_t hotKey;
  QStringList log;
  platform::WindowId lastFgAfter;
  int failuresAfter;
};

// Bringing window 1 forward means making it topmost, asking for it in the foreground, then taking
// topmost off again.
const QStringList kBringMain{"topmost 1", "foreground 1", "untopmost 1"};

} // namespace

TEST(ActivationRoutine, DecidesBetweenMinimisingBringingForwardAndLeavingAlone) {
  // In the second row, the foreground is another program both now and at the click, but the last
  // foreground was the main window, and the expected result is a minimise. Where the manager
  // refuses, lastFg keeps its old value and the failure count becomes 1.
  const Case cases[] = {
      {"main in front: minimised", false, kMain, 0, kMain, 0, false, 7, {"minimize"}, kMain, 0},
      {"tray click while main was in front: minimised",
       false,
       kOther,
       kOther,
       kMain,
       0,
       false,
       7,
       {"minimize"},
       kMain,
       0},
      {"main shown behind another program: brought forward", false, kOther, kOtherToo, kOther, 0, false, 7, kBringMain,
       kMain, 0},
      {"tray click with another program in front: brought forward", false, kOther, kOther, kOther, 0, false, 7,
       kBringMain, kMain, 0},
      {"main hidden: restored and brought forward", true, kOther, 0, kOther, 0, false, 7,
       QStringList{"restore"} + kBringMain, kMain, 0},
      {"nothing in front at all", true, 0, 0, 0, 0, false, 7, QStringList{"restore"} + kBringMain, kMain, 0},
      {"hidden main still named in front", true, kMain, 0, kMain, 0, false, 7, QStringList{"restore"} + kBringMain,
       kMain, 0},
      {"editor in front, main shown: nothing", false, kEditor, 0, kEditor, kEditor, false, 7, {}, kEditor, 0},
      {"editor in front, main hidden: nothing", true, kEditor, 0, kEditor, kEditor, false, 7, {}, kEditor, 0},
      {"editor open behind another program: the editor comes forward",
       true,
       kOther,
       0,
       kOther,
       kEditor,
       false,
       7,
       {"topmost 2", "foreground 2", "untopmost 2"},
       kOther,
       0},
      {"refused: the key is pressed again", true, kOther, 0, kOther, 0, true, 7,
       QStringList{"restore"} + kBringMain + QStringList{"press F7"}, kOther, 1},
      {"refused with no key chosen: no press", true, kOther, 0, kOther, 0, true, 1, QStringList{"restore"} + kBringMain,
       kOther, 1},
  };
  // Each case gets a fresh desktop and routine, so no count or last foreground carries over.
  for (const Case &c : cases) {
    FakeDesktop desktop;
    desktop.mainMinimized = c.mainMinimized;
    desktop.fg = c.fg;
    desktop.lastFg = c.lastFg;
    desktop.modal = c.modal;
    desktop.refuses = c.refuses;
    ActivationRoutine routine(desktop);
    routine.setTrayClickForeground(c.trayClickFg);
    routine.run(c.hotKey);
    EXPECT_EQ(desktop.log, c.log) << c.name;
    EXPECT_EQ(desktop.lastFg, c.lastFgAfter) << c.name;
    EXPECT_EQ(routine.activationFailures(), c.failuresAfter) << c.name;
  }
}

TEST(ActivationRoutine, AnotherOfOurWindowsComingForwardCountsAsSuccess) {
  FakeDesktop desktop;
  // The manager brings the editor forward instead of the main window. No failure is counted and no
  // key is pressed.
  desktop.wmPicks = kEditor;
  ActivationRoutine routine(desktop);
  routine.run(7);
  EXPECT_EQ(routine.activationFailures(), 0);
  EXPECT_EQ(desktop.presses, 0);
  EXPECT_EQ(desktop.lastFg, kOther); // only the main window is recorded
}

TEST(ActivationRoutine, ARefusedPressRepeatsItselfFiveTimesThenEachPressTriesOnce) {
  FakeDesktop desktop;
  desktop.refuses = true;
  ActivationRoutine routine(desktop);
  // Each synthetic press comes back through the hook and runs the routine.
  auto press = [&] {
    int runs = 0;
    int before;
    do {
      before = desktop.presses;
      routine.run(9);
      ++runs;
    } while (desktop.presses > before && runs < 100);
    return runs;
  };
  // Five presses follow the first run, giving six runs and six failures.
  EXPECT_EQ(press(), 6);
  EXPECT_EQ(desktop.presses, 5);
  EXPECT_EQ(routine.activationFailures(), 6);

  // The failure count stays past the limit, so a new press makes one run and no press.
  EXPECT_EQ(press(), 1); // past the limit: one attempt, no repetition
  EXPECT_EQ(desktop.presses, 5);
  for (int i = 0; i < 40000; ++i) routine.run(9); // the counter never wraps round
  EXPECT_EQ(desktop.presses, 5);

  desktop.refuses = false;
  desktop.mainMinimized = true;
  desktop.fg = kOther;
  // One successful run resets the failures to 0 and leaves the main window in front.
  EXPECT_EQ(press(), 1);
  EXPECT_EQ(routine.activationFailures(), 0);
  EXPECT_EQ(desktop.fg, kMain);

  desktop.refuses = true;
  desktop.fg = kOther;
  EXPECT_EQ(press(), 6); // a success started the count afresh
}
