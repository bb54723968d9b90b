// The contact editor's rules that need no window.

#include "editor/notes_text.h"
#include "editor/addno_layout.h"
#include "editor/contact_fields.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

#include <functional>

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
  const NotesText shown = notesTextOf(file);
  EXPECT_EQ(shown.text, QStringLiteral("one\ntwo\n\né€ end"));
  EXPECT_EQ(notesFileBytes(shown.text), file);
}

TEST(ContactEditorRules, AnEditChangesOnlyTheBytesTheUserChanged) {
  struct Case {
    const char *name;
    QByteArray file;
    std::function<QString(QString)> edit;
    QByteArray saved;
  };
  const QByteArray mixed("\x41\xA0\x42\x0A\x43\x0D\x44", 7); // no-break space, lone LF, lone CR
  const Case cases[] = {
      {"unchanged", mixed, [](QString t) { return t; }, mixed},
      {"typed at the end", mixed, [](QString t) { return t + "\nE"; }, mixed + "\r\nE"},
      {"typed at the start", mixed, [](QString t) { return "Z" + t; }, "Z" + mixed},
      {"one letter replaced in the middle", mixed,
       [](QString t) { return t.replace(QLatin1Char('C'), QLatin1Char('c')); },
       QByteArray("\x41\xA0\x42\x0A\x63\x0D\x44", 7)},
      {"a line removed", QByteArray("a\r\nb\nc\r\n"), [](QString t) { return t.remove(2, 2); },
       QByteArray("a\r\nc\r\n")},
      {"binary bytes around an edit", QByteArray("\x00\x01x\xFF\x81", 5),
       [](QString t) { return t.replace(QLatin1Char('x'), QStringLiteral("yy")); }, QByteArray("\x00\x01yy\xFF\x81", 6)},
      {"everything removed", mixed, [](QString) { return QString(); }, QByteArray()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const NotesText loaded = notesTextOf(c.file);
    EXPECT_EQ(editedNotesBytes(c.file, loaded, c.edit(loaded.text)), c.saved);
  }
}

TEST(ContactEditorRules, DetailsSplitAtTheFirstZero) {
  const NumberAndEmail d = splitDetails(QStringLiteral("12") + QChar(0) + "a@b");
  EXPECT_EQ(d.number, "12");
  EXPECT_EQ(d.email, "a@b");
  const NumberAndEmail none = splitDetails("no zero");
  EXPECT_TRUE(none.number.isEmpty());
  EXPECT_TRUE(none.email.isEmpty());
}
