// The contact editor's rules that need no window.

#include "editor/addno_layout.h"
#include "editor/contact_fields.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

using namespace contactfields;

TEST(ContactEditorRules, EntryRowsCloseUpOnlyOnNinetySixDpiScreens) {
  struct Case {
    int k, shift;
  };
  const Case cases[] = {{0, -60}, {2, -60}, {3, -45}, {7, -45}, {8, -30}, {12, -30},
                        {13, -15}, {17, -15}, {18, 0}, {22, 0}, {23, 15}, {24, 15}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(addnolayout::showNameTop(c.k, 15.0), 900 + 252 * c.k + c.shift);
    EXPECT_EQ(addnolayout::showNameTop(c.k, 12.0), 900 + 252 * c.k);
  }
}

TEST(ContactEditorRules, NotesKeepTheirBytesThroughTheBox) {
  const QByteArray file("one\r\ntwo\r\n\r\n\xE9\x80 end");
  const QString shown = notesTextOf(ansi::decode(file));
  EXPECT_EQ(shown, QStringLiteral("one\ntwo\n\né€ end"));
  EXPECT_EQ(notesFileBytes(shown), file);
}

TEST(ContactEditorRules, DetailsSplitAtTheFirstZero) {
  const NumberAndEmail d = splitDetails(QStringLiteral("12") + QChar(0) + "a@b");
  EXPECT_EQ(d.number, "12");
  EXPECT_EQ(d.email, "a@b");
  const NumberAndEmail none = splitDetails("no zero");
  EXPECT_TRUE(none.number.isEmpty());
  EXPECT_TRUE(none.email.isEmpty());
}
