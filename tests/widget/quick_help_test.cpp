// The quick-help panels of the main window, the contact editor and the
// options window following the pointer over their controls.

#include "support/contact_editor_fixture.h"

#include "options/settings_form.h"
#include "ui/ansi_input.h"
#include "ui/help_panel.h"
#include "ui/label_drag.h"
#include "ui/notes_box.h"
#include "ui/pointer_label.h"

#include <QAbstractScrollArea>
#include <QLabel>

namespace {

// Extends the contact-editor fixture with helpers for pointing at a control and for reading the
// help panel's two labels. The fixture supplies put, open, control, slot, point, send and the edit
// and editor members used below.
class QuickHelpPanels : public ContactEditorFixture {
protected:
  // Sends one button-less mouse move at (3,3) inside the widget. A failed ASSERT returns only from
  // this helper, so the test is marked failed but the caller carries on.
  static void moveOver(QWidget *w) {
    ASSERT_NE(w, nullptr);
    send(w, QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton);
  }
  static QString heading(const HelpPanel *panel) { return panel->heading()->text(); }
  static QString body(const HelpPanel *panel) { return panel->body()->text(); }
};

// One row of a table-driven check: a control's object name and the heading expected after the
// pointer moves over it.
struct Pointed {
  const char *control;
  const char *heading; // nullptr: the panel keeps what it showed
};

} // namespace

TEST_F(QuickHelpPanels, MovingFromFindToOptionsChangesTheMainPanelAndMovingInsideTheDetailsDoesNot) {
  put(0, 0, "Ann");
  open();
  HelpPanel *panel = edit->helpPanel();
  EXPECT_TRUE(heading(panel).isEmpty()) << "empty until the pointer reaches a control";
  moveOver(control("FindBtn"));
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
  EXPECT_EQ(body(panel),
            QStringLiteral("Click to search for a contact name.\n\nShortcut key = Space Bar.\nAlso Ctrl+F or Alt+F."));
  moveOver(control("OptionsBtn"));
  EXPECT_EQ(heading(panel), QStringLiteral("Options"));
  // The name field lies inside the details frame, so the panel shows that frame's item, headed
  // Reminders, and records its key.
  moveOver(control("CName"));
  EXPECT_EQ(heading(panel), QStringLiteral("Reminders"));
  EXPECT_EQ(panel->lastHelpKey(), QStringLiteral("cc"));

  // Within the details frame every control is one item: nothing is redrawn.
  panel->heading()->setText(QStringLiteral("not redrawn"));
  // Cframe itself, the fields inside it and a return to CName all keep the same key, so the
  // planted heading must survive all five moves.
  for (const char *name : {"CPhone", "CEmail", "CNote", "Cframe", "CName"}) moveOver(control(name));
  EXPECT_EQ(heading(panel), QStringLiteral("not redrawn"));
  // Leaving the frame redraws at once, which shows that the planted text survived only because the
  // key stayed the same.
  moveOver(control("FindBtn"));
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
}

// Nothing is put before open, so the window starts with no contact at all.
TEST_F(QuickHelpPanels, AFirstRunTellsHowToBeginUntilTheFirstContactExists) {
  open();
  HelpPanel *panel = edit->helpPanel();
  EXPECT_EQ(heading(panel), QStringLiteral("Getting Started")) << "no contact yet: not a blank panel";
  for (const char *told : {"add a contact", "Import", "function key or screen edge", "modem", "phone system"})
    EXPECT_TRUE(body(panel).contains(QString::fromLatin1(told))) << told;
  moveOver(control("FindBtn"));
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
  moveOver(control("Helpframe")); // the panel's own help, while there is no contact
  EXPECT_EQ(heading(panel), QStringLiteral("Getting Started"));
  // The contact is only written to disk; the panel changes once loadColumns reads the columns
  // again.
  put(1, 4, "Ann");
  edit->loadColumns();
  EXPECT_EQ(heading(panel), QStringLiteral("Quick Help")) << "gone with the first contact";
  moveOver(control("FindBtn"));
  // Moving away and back to Helpframe now gives Quick Help, so the first-run text does not return
  // once a contact exists.
  moveOver(control("Helpframe"));
  EXPECT_EQ(heading(panel), QStringLiteral("Quick Help"));
}

TEST_F(QuickHelpPanels, TheMainWindowsControlsShowTheirItems) {
  put(0, 3, "Ann", "555 1234", "ann@example.org");
  open();
  HelpPanel *panel = edit->helpPanel();
  // An empty slot's body keeps its two line breaks but has no drag hints; the filled slot adds how
  // to move, delete and copy.
  point(1, 4);
  EXPECT_EQ(body(panel), QStringLiteral("Click to add or edit a contact.\n\n")) << "an empty slot";
  point(1, 3);
  EXPECT_EQ(body(panel),
            QStringLiteral("Click to add or edit a contact.\n\nDrag to move or delete.\n\nRight Drag to copy."));
  const Pointed cases[] = {
      {"DialButton", "Dial Button"}, {"EmailButton", "Email Button"}, {"Pal2Head", "Group Name"},
      {"Trash", "Trash Area"},       {"Trashlabel_0", "Trash Area"},  {"GlobChangeBtn", "Number/Address Change"},
      {"UpgradesBtn", "Upgrades"},   {"Helpframe", "Quick Help"},     {"WebSiteBtn", nullptr}};
  // before is read again on each pass, so a nullptr heading is compared with whatever the previous
  // control left, here Helpframe's Quick Help for WebSiteBtn.
  QString before;
  for (const Pointed &c : cases) {
    SCOPED_TRACE(c.control);
    before = heading(panel);
    moveOver(control(c.control));
    EXPECT_EQ(heading(panel), c.heading ? QString::fromLatin1(c.heading) : before);
  }
}

TEST_F(QuickHelpPanels, AMoveThatStartsADragFromASlotPassesNoKey) {
  put(0, 0, "Ann");
  open();
  HelpPanel *panel = edit->helpPanel();
  moveOver(control("FindBtn"));
  auto *from = slot(1, 0);
  const QPointF press(20, 8);
  send(from, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  // 60 / 15.0 is 4 pixels to the right. With the left button still held, this move starts a label
  // drag, and the panel must keep FindBtn's heading instead of taking the slot's item.
  send(from, QEvent::MouseMove, press + QPointF(60 / 15.0, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(labeldrag::active());
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
  // Releasing the button and running pending events lets the drag end inside this test.
  send(from, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
}

TEST_F(QuickHelpPanels, WithQuickHelpOffTheHiddenMainPanelIsStillFilled) {
  // Set before open, so the window starts with its panel hidden.
  session.settings.QuickHelpOff = 1;
  open();
  HelpPanel *panel = edit->helpPanel();
  ASSERT_TRUE(panel->isHidden());
  moveOver(control("FindBtn"));
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
  // The panel was filled while hidden, so it shows the right heading the moment it appears.
  edit->showQuickHelp(true);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(heading(panel), QStringLiteral("Name Search"));
}

TEST_F(QuickHelpPanels, TheEditorsPanelFollowsItsControls) {
  put(0, 0, "Ann", "555 1234", "ann@example.org");
  put(0, 1, "Bob");
  open();
  // The main window's panel shows an item of its own meanwhile.
  moveOver(control("FindBtn"));
  openEditorOn(1, 0);
  auto *panel = editor->findChild<HelpPanel *>(QStringLiteral("HelpFrame"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(heading(panel).isEmpty()) << "a new editor starts with an empty panel";
  // An empty heading, unlike nullptr, means the panel is cleared. The loop then also checks that
  // the body is empty.
  const Pointed cases[] = {{"EmailLabel", "Email Button"},
                           {"Email", "Email Address"},
                           {"SaveCBtn", ""},
                           {"Number", "Phone Number"},
                           {"BoldCheck", ""},
                           {"PrintBtn", "Print the Notes"},
                           {"ContactLabel", "Contact Name"},
                           {"DialButtonM", "Dial Button"},
                           {"EmailButtonM", "Email Button"},
                           {"ColorOption_7", "Highlight Color"},
                           {"ShowName_3", "Additional Contacts"},
                           {"ShowFrame", "Additional Numbers"},
                           {"Trashlabel_0", "Trash Area"},
                           {"SaveBtn", "Exit Button"},
                           {"HelpLabel_1", "Quick Help"}};
  for (const Pointed &c : cases) {
    SCOPED_TRACE(c.control);
    // Controls are looked up by object name among the editor's children, not the main window's.
    moveOver(editor->findChild<QWidget *>(QString::fromLatin1(c.control)));
    EXPECT_EQ(heading(panel), QString::fromLatin1(c.heading));
    if (QString::fromLatin1(c.heading).isEmpty()) {
      EXPECT_TRUE(body(panel).isEmpty());
    }
  }
  // The move goes to the notes box's viewport, the widget of a scroll area that actually receives
  // mouse events.
  moveOver(editor->notesBox()->viewport());
  EXPECT_EQ(heading(panel), QStringLiteral("Freehand Notes"));
  // The editor's moves leave the main window's panel at the item it showed before the editor
  // opened.
  EXPECT_EQ(heading(edit->helpPanel()), QStringLiteral("Name Search"));
}

TEST_F(QuickHelpPanels, TheOptionsWindowsPanelFollowsItsControls) {
  session.folders.windows = folder();
  open();
  // The options window is built on the session and the open main window, after open has run.
  SettingsForm form(session, *edit);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto *panel = form.findChild<HelpPanel *>(QStringLiteral("HelpFrame"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(heading(panel).isEmpty());
  // nullptr rows (OKBtn, Frame2) expect the heading to stay as the previous control left it.
  const Pointed cases[] = {{"ModemOption_3", "Telephone Modem Com Port"},
                           {"OKBtn", nullptr},
                           {"TopOption", "Screen Edge Button"},
                           {"Frame2", nullptr},
                           {"BottomOption", "Screen Edge Button"},
                           {"DataOption_0", "Contact Data Location"},
                           {"HelpOnOff_1", "Quick help"},
                           {"HelponoffText", "Quick help"},
                           {"AutoMinimizeOption_0", "Auto-Minimize"},
                           {"FunctionOption_5", "Function Key Activation"},
                           {"FunctionFrame", "Function Key Activation"},
                           {"HelpLabel_0", "Quick Help"}};
  QString before;
  for (const Pointed &c : cases) {
    SCOPED_TRACE(c.control);
    before = heading(panel);
    moveOver(form.findChild<QWidget *>(QString::fromLatin1(c.control)));
    EXPECT_EQ(heading(panel), c.heading ? QString::fromLatin1(c.heading) : before);
  }
}
