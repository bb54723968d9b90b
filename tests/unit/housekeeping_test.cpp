#include "startup/housekeeping.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

class FakeHost : public HousekeepingHost {
public:
  bool closeFlag = false, editorClosed = false, ended = false, editorSaves = true;
  bool normal = true, minimized = false;
  QPoint pos{0, 0}, saved{0, 0};
  int saves = 0;
  QString title = " Telvarin          start";
  std::map<QString, platform::WindowId> others;
  platform::WindowId active = 0, own = 7;
  bool edgeWatching = false;
  QStringList captionsSearched;

  bool closeRequested() const override { return closeFlag; }
  bool closeEditorIfOpen() override {
    editorClosed = true;
    return editorSaves;
  }
  void cancelClose() override { closeFlag = false; }
  void endProgramAtOnce() override { ended = true; }
  bool isNormalState() const override { return normal; }
  bool isMinimized() const override { return minimized; }
  QPoint windowPosTwips() const override { return pos; }
  QPoint savedPosTwips() const override { return saved; }
  void savePosTwips(QPoint p) override { saved = p; ++saves; }
  QString caption() const override { return title; }
  void setCaption(const QString &c) override {
    title = c;
    ++captionChanges;
  }
  int captionChanges = 0;
  platform::WindowId findOtherWindowByCaption(const QString &c) override {
    captionsSearched << c;
    auto it = others.find(c);
    return it == others.end() ? 0 : it->second;
  }
  platform::WindowId activeWindow() override { return active; }
  bool isOwnWindow(platform::WindowId w) const override { return w == own; }
  void setEdgeWatching(bool on) override { edgeWatching = on; }
};

struct Fixture {
  FakeHost host;
  QString clock = "Friday  5th Mar 04   2:07";
  Housekeeping keeper{host, [this] { return clock; }};
};

} // namespace

TEST(Housekeeping, CaptionClockIsLookedAtEverySixthTickAndWrittenOnChange) {
  Fixture f;
  for (int i = 0; i < 5; ++i) f.keeper.tick();
  EXPECT_EQ(f.host.title, " Telvarin          start");
  f.keeper.tick();
  EXPECT_EQ(f.host.title, " Telvarin          Friday  5th Mar 04   2:07");
  f.host.title = "changed by someone";
  for (int i = 0; i < 6; ++i) f.keeper.tick();
  EXPECT_EQ(f.host.title, "changed by someone"); // same clock text: not written again
  f.clock = "Friday  5th Mar 04   2:08";
  for (int i = 0; i < 6; ++i) f.keeper.tick();
  EXPECT_EQ(f.host.title, " Telvarin          Friday  5th Mar 04   2:08");
}

TEST(Housekeeping, ATwinWithTheSameCaptionEndsThisCopy) {
  Fixture f;
  f.keeper.tick();
  EXPECT_FALSE(f.host.ended);
  // The look for a twin leaves our own caption alone.
  EXPECT_EQ(f.host.title, " Telvarin          start");
  EXPECT_EQ(f.host.captionChanges, 0);
  EXPECT_EQ(f.host.captionsSearched, QStringList{" Telvarin          start"});
  f.host.others[" Telvarin          start"] = 99;
  f.keeper.tick();
  EXPECT_TRUE(f.host.ended);
}

TEST(Housekeeping, PlaceIsSavedOnlyWhenMovedInNormalState) {
  Fixture f;
  f.keeper.tick();
  EXPECT_EQ(f.host.saves, 0);
  f.host.pos = {3000, 1500};
  f.keeper.tick();
  EXPECT_EQ(f.host.saves, 1);
  EXPECT_EQ(f.host.saved, QPoint(3000, 1500));
  f.host.normal = false;
  f.host.pos = {0, 0};
  f.keeper.tick();
  EXPECT_EQ(f.host.saves, 1);
}

TEST(Housekeeping, CloseRequestClosesTheEditorAndEndsFirst) {
  Fixture f;
  f.host.closeFlag = true;
  f.host.pos = {3000, 1500};
  f.keeper.tick();
  EXPECT_TRUE(f.host.editorClosed);
  EXPECT_TRUE(f.host.ended);
  EXPECT_EQ(f.host.saves, 0);
}

TEST(Housekeeping, AnEditorThatCannotSaveKeepsTheProgramRunning) {
  Fixture f;
  f.host.closeFlag = true;
  f.host.editorSaves = false;
  f.keeper.tick();
  EXPECT_TRUE(f.host.editorClosed);
  EXPECT_FALSE(f.host.ended);
  EXPECT_FALSE(f.host.closeFlag) << "the request is dropped, not tried again every second";
}

TEST(Housekeeping, EdgeButtonWatchesOnlyWhileAnotherProgramHasTheFocusOrWeAreHidden) {
  struct Case { platform::WindowId active; bool minimized; bool watching; };
  const Case cases[] = {{7, false, false}, {8, false, true}, {0, false, true}, {7, true, true}};
  for (const Case &c : cases) {
    Fixture f;
    f.host.active = c.active;
    f.host.minimized = c.minimized;
    f.keeper.tick();
    EXPECT_EQ(f.host.edgeWatching, c.watching) << c.active << " " << c.minimized;
    EXPECT_EQ(f.keeper.lastForegroundWindow(), c.active);
  }
}
