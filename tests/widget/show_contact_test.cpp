// The main window showing a contact the call log names, as the name search
// shows a match, and the key that opens the Calls window.

#include "support/main_window_fixture.h"

#include <QLabel>
#include <QWindow>

namespace {

class ShowLoggedContact : public MainWindowFixture {};

TEST_F(ShowLoggedContact, AGroupNotShownGoesToColumn3AndAShownOneStaysWhereItIs) {
  put(1, 4, "Shown Sue", "111");
  put(7, 12, "Hidden Hal", "777");
  open();
  struct Case {
    int group, slot;
    int column;
    const char *name;
  };
  for (const Case &c : {Case{7, 12, 3, "Hidden Hal"}, Case{1, 4, 2, "Shown Sue"}}) {
    edit->hideInTray();
    edit->showContact(c.group, c.slot);
    EXPECT_TRUE(edit->isVisible()) << c.name;
    EXPECT_EQ(session.columnGroups[c.column - 1], c.group) << c.name;
    EXPECT_EQ(slot(c.column, c.slot)->text(), c.name);
    EXPECT_EQ(control<QLabel>("CName")->text().trimmed(), c.name) << "its details show";
  }
  // Column 3 keeps the group it was given; the others are as they were.
  EXPECT_EQ(session.columnGroups[0], 0);
  EXPECT_EQ(session.columnGroups[1], 1);
  EXPECT_EQ(session.columnGroups[2], 7);
}

TEST_F(ShowLoggedContact, CtrlLOpensTheCallsWindow) {
  open();
  int opened = 0;
  edit->setCallsOpener([&] { ++opened; });
  edit->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(edit.get()));
  QTest::keyClick(edit->windowHandle(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
}

} // namespace
