// The real program under a private X display with a window manager that
// puts frames around windows: the entry editor and the About window open
// where their outer frames belong.

#include "support/x_session.h"

#include <QPoint>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Slot 3 of the first column and entry k of the contact editor on a 96-dpi
// screen, in client pixels (as in the entries' end-to-end test).
constexpr QPoint kSlot((36 + 36 + 600) / 15, (36 + 1173 + 120) / 15);
constexpr int entryTop(int k) {
  int top = 900 + 252 * k - 60;
  for (int step : {3, 8, 13, 18, 23})
    if (step <= k) top += 15;
  return top / 15;
}
// The Upgrades button: ControlsFrame's place plus the button's, and a bit in.
constexpr QPoint kUpgrades((8172 + 1260 + 300) / 15, (36 + 5940 + 150) / 15);

class WindowPlaces : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QString main;

  void SetUp() override {
    main = program.startShown();
    ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
    ASSERT_TRUE(x.ready(main)) << "the main window did not take the focus";
  }
  void clickAt(const QString &window, QPoint p) {
    x.moveTo(window, p);
    x.run("xdotool", {"click", "1"});
  }
  QString opened(const QString &regex) {
    QString w;
    waitUntil([&] { return !(w = x.viewableNamed(regex)).isEmpty(); });
    // The frame is known once the window manager has announced it.
    if (!w.isEmpty()) waitUntil([&] { return x.run("xprop", {"-id", w, "_NET_FRAME_EXTENTS"}).contains('='); });
    return w;
  }
};

} // namespace

TEST_F(WindowPlaces, TheEntryEditorLinesUpWithTheContactEditorsRightEdgeAndItsEntry) {
  clickAt(main, kSlot);
  const QString editor = opened("^ ?Contact");
  ASSERT_FALSE(editor.isEmpty()) << "the contact editor did not open";
  const QRect editorOuter = x.outerGeometry(editor);

  for (int k : {0, 5}) {
    SCOPED_TRACE(k);
    clickAt(editor, QPoint((9252 + 400) / 15, entryTop(k) + 8));
    const QString entryEditor = opened("^ Telvarin - Entry$");
    ASSERT_FALSE(entryEditor.isEmpty()) << "the entry editor did not open";
    x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/entry_editor_place.png"));
    const QRect outer = x.outerGeometry(entryEditor);
    EXPECT_NEAR(outer.right(), editorOuter.right(), 1) << "the right edges of the frames line up";
    EXPECT_NEAR(outer.top(), editorOuter.top() + entryTop(k), 1) << "level with the entry, frames counted";
    x.run("xdotool", {"key", "Escape"});
    ASSERT_TRUE(waitUntil([&] { return !x.isViewable(entryEditor); }));
  }
}

TEST_F(WindowPlaces, TheAboutWindowOpensBelowTheMainWindowsCaption) {
  const QRect mainOuter = x.outerGeometry(main);
  clickAt(main, kUpgrades);
  const QString about = opened("^ Telvarin$");
  ASSERT_FALSE(about.isEmpty()) << "the About window did not open";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/about_place.png"));
  const QRect outer = x.outerGeometry(about);
  // The caption's height counts the borders above and below, as measured
  // at start-up from the frame the window manager gives.
  const QString frame = x.run("xprop", {"-id", main, "_NET_FRAME_EXTENTS"});
  const QStringList e = frame.section('=', 1).split(',');
  ASSERT_EQ(e.size(), 4) << frame.toStdString();
  const int captionHeight = e[2].trimmed().toInt() + e[3].trimmed().toInt();
  EXPECT_NEAR(outer.top(), mainOuter.top() + captionHeight, 1);
  EXPECT_NEAR(outer.center().x(), mainOuter.center().x(), 1) << "centred across the main window";
}
