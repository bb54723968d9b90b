// The additional entries' rules that need no window.

#include "editor/contact_fields.h"
#include "editor/entry_rules.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

using namespace entryrules;

TEST(EntryRules, TheEntryEditorOpensBesideItsEntryButNeverPastTheMainWindowsBottom) {
  // The editor's right edge is 600 + 12000 = 12600, so every case expects x = 12600 - 2800 = 9800;
  // only the top changes between cases.
  const QRect editor(600, 450, 12000, 8700);
  const QRect main(600, 450, 11940, 8600); // bottom edge at 9050
  const QSize outer(2800, 4500);
  struct Case {
    int entryTop, top;
  };
  // The top is entryTop + 450, the editor's top, capped at 9050 - 4500 = 4550 so the outer frame
  // ends at the main window's bottom: 840 gives 1290, 4099 gives 4549, and 4100, 4101 and 6963 all
  // give 4550.
  const Case cases[] = {{840, 1290}, {4100, 4550}, {4101, 4550}, {6963, 4550}, {4099, 4549}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entryTop);
    EXPECT_EQ(entryEditorPlace(editor, c.entryTop, outer, main), QPoint(600 + 12000 - 2800, c.top));
  }
}

TEST(EntryRules, PasteNeedsANameInTheClipboardAndAnEmptyEntry) {
  ContactEntry clip;
  // With the clipboard entry empty, true turns all three flags off and false turns on only the
  // first two; the third flag stays off either way.
  EXPECT_EQ(menuStates(true, clip), (MenuStates{false, false, false}));
  EXPECT_EQ(menuStates(false, clip), (MenuStates{true, true, false}));
  clip.number = ansi::padded("555"); // a number without a name is nothing to paste
  EXPECT_EQ(menuStates(true, clip), (MenuStates{false, false, false}));
  clip.name = ansi::padded("  x");
  // Leading spaces do not hide the name, so the third flag turns on here, but only with true as
  // the first argument.
  EXPECT_EQ(menuStates(true, clip), (MenuStates{false, false, true}));
  EXPECT_EQ(menuStates(false, clip), (MenuStates{true, true, false}));
}

TEST(EntryRules, EnterDownAndUpMoveThroughTheThreeFields) {
  using contactfields::Field;
  using contactfields::KeyMove;
  struct Case {
    Field from;
    int key;
    KeyMove move;
  };
  // Return and Enter move on like Down, and Up moves back. Up from Contact and Down from Email go
  // nowhere, Return on Email confirms, and any other key does nothing.
  const Case cases[] = {
      {Field::Contact, Qt::Key_Return, KeyMove::ToNumber}, {Field::Contact, Qt::Key_Down, KeyMove::ToNumber},
      {Field::Contact, Qt::Key_Up, KeyMove::None},         {Field::Number, Qt::Key_Enter, KeyMove::ToEmail},
      {Field::Number, Qt::Key_Down, KeyMove::ToEmail},     {Field::Number, Qt::Key_Up, KeyMove::ToContact},
      {Field::Email, Qt::Key_Return, KeyMove::Confirm},    {Field::Email, Qt::Key_Up, KeyMove::ToNumber},
      {Field::Email, Qt::Key_Down, KeyMove::None},         {Field::Number, Qt::Key_A, KeyMove::None},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(contactfields::fieldKeyReleased(c.from, c.key), c.move);
  }
}
