// The real program under a private X display: an outside client opens a
// contact, adds an additional entry through the entry editor, drags it to
// another entry and closes the editor; the group file holds the entry at
// its new place.

#include "support/editor_program_fixture.h"

#include <QPoint>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Entry k of the editor's column on a 96-dpi screen, in pixels of the
// editor's client area: left 9252 twips, aimed at the entry's left part
// (the floating buttons sit at its right end), and the row's top with the
// small font's spacing, 120 twips further down.
QPoint entryPoint(int k) {
  int top = 900 + 252 * k - 60;
  for (int step : {3, 8, 13, 18, 23})
    if (step <= k) top += 15;
  return {(9252 + 400) / 15, (top + 120) / 15};
}

class EntriesE2E : public EditorProgramFixture {
protected:
  QString viewableNamed(const QString &regex) const { return x.viewableNamed(regex); }
  void moveTo(const QString &window, QPoint p) { x.moveTo(window, p); }
  void drag(const QString &window, QPoint from, QPoint to) { x.drag(window, from, to, 1); }
};

} // namespace

TEST_F(EntriesE2E, AnEntryAddedAndDraggedIsSavedAtItsNewPlace) {
  ASSERT_NO_FATAL_FAILURE(showMainAndOpenEditor());
  xdo({"type", "--delay", "30", "Holder"});

  moveTo(editor, entryPoint(0));
  xdo({"click", "1"});
  QString entryEditor;
  ASSERT_TRUE(waitUntil([&] { return !(entryEditor = viewableNamed("^ Telvarin - Entry$")).isEmpty(); }))
      << "the entry editor did not open";
  ASSERT_TRUE(x.ready(entryEditor)) << "the entry editor did not take the focus";
  xdo({"type", "--delay", "30", "Extra One"});
  xdo({"key", "Return"});
  xdo({"type", "--delay", "30", "555 2x"}); // the x is refused
  xdo({"key", "Return"});
  xdo({"type", "--delay", "30", "x1@example.org"});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/entry_editor.png"));
  xdo({"key", "Return"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(entryEditor); })) << "Enter in Email did not confirm";
  ASSERT_TRUE(x.ready(editor)) << "the contact editor did not take the focus back";

  // Pointing at the new entry lights it and floats its buttons.
  moveTo(editor, entryPoint(0) + QPoint(3, 0));
  moveTo(editor, entryPoint(0) + QPoint(6, 1));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/entry_highlighted.png"));

  drag(editor, entryPoint(0), entryPoint(5));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/entry_moved.png"));

  const QString folder = dataFolder();
  EXPECT_EQ(program.readFile(folder + "Group0.dat").mid(3 * kRecordSize + 284, 60), QByteArray(60, ' '))
      << "nothing reaches the file while the editor is open";
  xdo({"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return viewableNamed("^ ?Contact").isEmpty(); })) << "Escape did not close";

  const QByteArray record = program.readFile(folder + "Group0.dat").mid(3 * kRecordSize, kRecordSize);
  ASSERT_EQ(record.size(), kRecordSize);
  EXPECT_EQ(record.mid(4, 60), QByteArray("Holder").leftJustified(60, ' '));
  auto field = [&](int base, int k) { return record.mid(base + 60 * k, 60); };
  EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + 184 + 4 * 5), 0x00FFFFFF);
  EXPECT_EQ(field(284, 5), QByteArray("Extra One").leftJustified(60, ' '));
  EXPECT_EQ(field(1784, 5), QByteArray("555 2").leftJustified(60, ' '));
  EXPECT_EQ(field(3284, 5), QByteArray("x1@example.org").leftJustified(60, ' '));
  EXPECT_EQ(field(284, 0), QByteArray(60, ' ')) << "the entry left its old place";
  EXPECT_EQ(field(1784, 0), QByteArray(60, ' '));
}
