/*
 * Drives Housekeeping's per-tick duties against fake hosts: the clock in the caption, the check
 * for a twin copy, saving the window position, close requests and edge watching. FakeHost records
 * every call and returns whatever the test set. CopyOnDisplay shares captions between two copies
 * and runs the other copy's check at a chosen moment inside its own. This shows that whichever way
 * two copies interleave, exactly one of them ends. round() does the full work of a tick at once
 * and returns false once the program has ended.
 */
#include "mainwindow/housekeeping.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace {

// Window 7 is the host's own, and activeWindow starts at 0, meaning no window has focus.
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
  void savePosTwips(QPoint p) override {
    saved = p;
    ++saves;
  }
  QString caption() const override { return title; }
  void setCaption(const QString &c) override {
    title = c;
    ++captionChanges;
  }
  int captionChanges = 0;
  // Returns 0 when no other window has the caption, which the keeper reads as no twin.
  platform::WindowId findOtherWindowByCaption(const QString &c) override {
    captionsSearched << c;
    auto it = others.find(c);
    return it == others.end() ? 0 : it->second;
  }
  platform::WindowId findOtherWindowByCaptionNow(const QString &c) override { return findOtherWindowByCaption(c); }
  platform::WindowId activeWindow() override { return active; }
  bool isOwnWindow(platform::WindowId w) const override { return w == own; }
  void setEdgeWatching(bool on) override { edgeWatching = on; }
};

// Copies of the program on one display: each sees the captions of the others.
struct SharedDisplay {
  std::map<platform::WindowId, QString> captions;
};

// Each copy writes its caption into the shared map under its own window id, so look() finds the
// other copy by its exact caption.
class CopyOnDisplay : public FakeHost {
public:
  CopyOnDisplay(SharedDisplay &display, platform::WindowId window) : display_(display), window_(window) {
    display_.captions[window_] = title;
  }
  // Runs `other` at a given moment of this copy's own second-copy check.
  enum class Moment { Before, AfterFirstLook, AfterMarking, After };
  Moment moment = Moment::Before;
  std::function<void()> other;

  QString caption() const override { return display_.captions.at(window_); }
  void setCaption(const QString &c) override {
    display_.captions[window_] = c;
    // A caption ending in '.' is taken as the temporary mark, so at AfterMarking the other copy
    // checks while this one is marked.
    if (moment == Moment::AfterMarking && c.endsWith('.')) runOther();
  }
  platform::WindowId findOtherWindowByCaption(const QString &c) override {
    const platform::WindowId found = look(c);
    // Runs the other copy after the first lookup has already returned its result, so that result
    // is stale by the time it is used.
    if (moment == Moment::AfterFirstLook) runOther();
    return found;
  }
  platform::WindowId findOtherWindowByCaptionNow(const QString &c) override { return look(c); }
  void endProgramAtOnce() override {
    ended = true;
    // An ended copy's caption leaves the display, so the survivor's later lookups no longer find
    // it.
    display_.captions.erase(window_); // its windows go with it
  }

private:
  platform::WindowId look(const QString &c) const {
    for (const auto &[window, caption] : display_.captions)
      if (window != window_ && caption == c) return window;
    return 0;
  }
  void runOther() {
    // std::exchange clears other before calling it, so the other copy's check runs at most once,
    // even if it sets captions itself.
    if (other) std::exchange(other, nullptr)();
  }
  SharedDisplay &display_;
  platform::WindowId window_;
};

struct Fixture {
  FakeHost host;
  QString clock = "Friday  5th Mar 04   2:07";
  // The clock lambda reads the fixture's field on every call, so a test can change the time
  // between ticks.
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
  // The keeper compares against the clock text it last wrote, not the current caption, so an
  // outside change survives while the clock stands still.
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
  // A different window (99) now carries exactly our caption, so the next tick ends this copy.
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
  // Ending happens before the position step, so the moved position is never saved.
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
  struct Case {
    platform::WindowId active;
    bool minimized;
    bool watching;
  };
  // Window 7 is our own. Only own focus while not minimized stops edge watching, and focus 0
  // counts as someone else's.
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

TEST(Housekeeping, OfTwoCopiesWithOneCaptionExactlyOneEndsHoweverTheirChecksInterleave) {
  using Moment = CopyOnDisplay::Moment;
  for (Moment moment : {Moment::Before, Moment::AfterFirstLook, Moment::AfterMarking, Moment::After}) {
    SCOPED_TRACE(int(moment));
    SharedDisplay display;
    CopyOnDisplay first(display, 10), second(display, 20);
    // Applies the second copy's verdict; it ends itself if yieldsToTwin says it should yield.
    const auto secondChecks = [&] {
      if (yieldsToTwin(second)) second.endProgramAtOnce();
    };
    first.moment = moment;
    first.other = secondChecks;
    // Before and After run the second copy's check wholly outside the first; the two middle
    // moments run it inside the first copy's check.
    if (moment == Moment::Before) secondChecks();
    if (yieldsToTwin(first)) first.endProgramAtOnce();
    if (moment == Moment::After) secondChecks();
    EXPECT_NE(first.ended, second.ended) << "one copy ends, the other stays";
    ASSERT_EQ(display.captions.size(), 1u);
    EXPECT_EQ(display.captions.begin()->second, " Telvarin          start") << "the survivor's caption is restored";
  }
}

TEST(Housekeeping, ARoundOnAnEventDoesTheWholeTickAndLooksAtTheClockEachTime) {
  Fixture f;
  f.host.pos = {3000, 1500};
  f.host.active = 8;
  // Round returns true while the program keeps running. Unlike tick, it writes the clock at once
  // instead of waiting for the sixth call.
  EXPECT_TRUE(f.keeper.round());
  EXPECT_EQ(f.host.saved, QPoint(3000, 1500));
  EXPECT_EQ(f.host.title, " Telvarin          Friday  5th Mar 04   2:07");
  EXPECT_TRUE(f.host.edgeWatching);
  f.clock = "Friday  5th Mar 04   2:08";
  EXPECT_TRUE(f.keeper.round());
  EXPECT_EQ(f.host.title, " Telvarin          Friday  5th Mar 04   2:08");
  EXPECT_EQ(f.host.captionsSearched.last(), f.host.title) << "the twin is looked for under the new caption";

  f.host.others[f.host.title] = 99;
  // The twin found under the new caption ends the program, so round reports false.
  EXPECT_FALSE(f.keeper.round());
  EXPECT_TRUE(f.host.ended);

  Fixture closing;
  closing.host.closeFlag = true;
  EXPECT_FALSE(closing.keeper.round());
  EXPECT_TRUE(closing.host.editorClosed);
  // A close request returns before the clock step, so the caption is never written.
  EXPECT_EQ(closing.host.captionChanges, 0);
}
