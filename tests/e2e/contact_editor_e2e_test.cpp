// The real program under a private X display: a click on an empty slot
// opens the contact editor, typed name, number and notes are saved when
// Escape closes it, and the slot shows the name.

#include "support/editor_program_fixture.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

using ContactEditorE2E = EditorProgramFixture;

} // namespace

TEST_F(ContactEditorE2E, TypedContactIsSavedWhenEscapeClosesTheEditor) {
  ASSERT_NO_FATAL_FAILURE(showMainAndOpenEditor());
  EXPECT_FALSE(x.isViewable(main)) << "the main window hides while the editor is open";

  // A new contact starts in the name field; Enter moves on to the number.
  xdo({"type", "--delay", "30", "Jane Doe"});
  xdo({"key", "Return"});
  xdo({"type", "--delay", "30", "555 1234x"}); // the x is refused
  // Into the notes box (client area 2736, 72 twips and beyond).
  xdo({"mousemove", "--window", editor, "400", "120", "click", "1"});
  xdo({"type", "--delay", "30", "Met at the fair"});
  xdo({"key", "Return"});
  xdo({"type", "--delay", "30", "second line"});
  EXPECT_TRUE(waitUntil([&] { return x.windowName(editor) == "Contact - Jane Doe"; }, std::chrono::seconds(3)))
      << x.windowName(editor).toStdString();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/contact_editor.png"));

  xdo({"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return editorWindow().isEmpty() || !x.isViewable(editor); }))
      << "Escape did not close the editor";
  EXPECT_TRUE(waitUntil([&] { return x.isViewable(main); })) << "the main window did not come back";

  const QString folder = dataFolder();
  const QByteArray group = program.readFile(folder + "Group0.dat");
  ASSERT_EQ(group.size(), 30 * kRecordSize);
  const QByteArray record = group.mid(3 * kRecordSize, kRecordSize);
  EXPECT_EQ(qFromLittleEndian<qint32>(record.constData()), 0x00FFFFFF);
  EXPECT_EQ(record.mid(4, 60), QByteArray("Jane Doe").leftJustified(60, ' '));
  EXPECT_EQ(record.mid(64, 60), QByteArray("555 1234").leftJustified(60, ' '));
  EXPECT_EQ(record.mid(124, 60), QByteArray(60, ' '));
  EXPECT_EQ(program.readFile(folder + "Group0.3"), QByteArray("Met at the fair\r\nsecond line"));

  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/contact_saved_in_slot.png"));
}

TEST_F(ContactEditorE2E, ALogoutWhileTheEditorIsOpenSavesTheContactFirst) {
  ASSERT_NO_FATAL_FAILURE(showMainAndOpenEditor());
  xdo({"type", "--delay", "30", "Logged Out"});
  ASSERT_TRUE(waitUntil([&] { return x.windowName(editor) == "Contact - Logged Out"; }, std::chrono::seconds(3)));

  QProcess *running = program.processes().front();
  running->terminate(); // SIGTERM, as a logout or shutdown sends it
  ASSERT_TRUE(running->waitForFinished(15000)) << "the program did not end on SIGTERM";

  const QByteArray group = program.readFile(dataFolder() + "Group0.dat");
  ASSERT_EQ(group.size(), 30 * kRecordSize);
  EXPECT_EQ(group.mid(3 * kRecordSize + 4, 60), QByteArray("Logged Out").leftJustified(60, ' '));
}

TEST_F(ContactEditorE2E, NotesOpenedAndClosedUnchangedKeepEveryByte) {
  ASSERT_NO_FATAL_FAILURE(showMainAndOpenEditor());
  xdo({"type", "--delay", "30", "Kept Bytes"});
  xdo({"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main); })) << "the main window did not come back";
  // The save is done before the notes are changed under it.
  ASSERT_TRUE(waitUntil([&] {
    return program.readFile(dataFolder() + "Group0.dat").mid(3 * kRecordSize + 4, 10) == "Kept Bytes";
  })) << "the contact was not saved";

  // No-break space, a lone LF and a lone CR: a round trip through the box
  // would turn them into a space and CR LF pairs.
  const QByteArray odd("\x41\xa0\x42\x0a\x43\x0d\x44", 7);
  const QString notesPath = dataFolder() + "Group0.3";
  {
    QFile f(notesPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(odd), odd.size());
  }
  ASSERT_NO_FATAL_FAILURE(openEditorOnSlot3()) << "again";
  xdo({"key", "Escape"});
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(main); })) << "the main window did not come back";
  EXPECT_TRUE(holdsFor([&] { return program.readFile(notesPath) == odd; }, std::chrono::milliseconds(300)))
      << "the notes were written again";
}
