// What the windows share: the pointing state, whose highlight's end every
// window hears with what was highlighted, and the open modal window, which
// what ends the program asks to close or to keep its text.

#include "ui/modal_registry.h"
#include "ui/pointing_state.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PointingState, ClearingTheHighlightTellsWhatWasLitAndForgetsThePointedSlotOnly) {
  PointingState pointing;
  std::vector<HighlightState> heard;
  QObject::connect(&pointing, &PointingState::highlightCleared,
                   [&](const HighlightState &was) { heard.push_back(was); });
  pointing.setEditorSlot(SlotRef{2, 7});
  pointing.drag().recordPress(QPointF(120, 40));
  pointing.highlight(SlotRef{4, 3}, 0x0080FFFF);
  pointing.hover(SlotRef{4, 3});

  pointing.clearHighlight();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].list, 4);
  EXPECT_EQ(heard[0].index, 3);
  EXPECT_EQ(heard[0].saved, 0x0080FFFF);
  EXPECT_EQ(pointing.highlighted().list, 0);
  EXPECT_EQ(pointing.highlighted().saved, kWhite);
  EXPECT_EQ(pointing.hovered().list, 0);
  EXPECT_EQ(pointing.editorSlot(), (SlotRef{2, 7}));
  EXPECT_EQ(pointing.drag().downX, 120);

  pointing.clearHighlight(); // again: nothing was lit
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].list, 0);

  pointing.highlight(SlotRef{1, 5}, kWhite);
  pointing.forgetHighlight(); // the labels are about to be filled afresh: nobody is told
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(pointing.highlighted().list, 0);
}

TEST(ModalRegistry, CloseAndRescueReachOnlyTheWindowThatIsOpen) {
  ModalRegistry modals;
  int rescued = 0;
  EXPECT_TRUE(modals.close()) << "nothing open, nothing stays open";
  EXPECT_FALSE(modals.rescue());

  struct Case {
    const char *name;
    bool closes; // the window's own close succeeds (a save that fails keeps it open)
  } cases[] = {{"a window that saves and closes", true}, {"a window whose save fails", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    rescued = 0;
    // The window reports its closing from inside its own close, as the
    // contact editor does when it is accepted.
    modals.opened({[&] {
                     if (c.closes) modals.closed();
                   },
                   [&] { ++rescued; }});
    ASSERT_TRUE(modals.isOpen());
    EXPECT_TRUE(modals.canRescue());
    EXPECT_EQ(modals.close(), c.closes);
    EXPECT_EQ(modals.isOpen(), !c.closes);
    EXPECT_EQ(modals.canClose(), !c.closes);
    EXPECT_EQ(modals.rescue(), !c.closes);
    EXPECT_EQ(rescued, c.closes ? 0 : 1);
    modals.closed();
  }
}
