// What the contact editor's save takes away of the contact it loaded is
// kept first, to be put back: a named contact whose name was taken away,
// and an additional entry cut and never pasted (the rules for entries
// dropped on the editor's Trash are the unit tests'). What it only changes
// or moves is not.

#include "entry_editor_fixture.h"

#include "recovery/keeping.h"
#include "recovery/restoring.h"
#include "recovery/undo_list.h"

namespace {

class EditorKeeping : public EntryEditorFixture {
protected:
  void SetUp() override {
    EntryEditorFixture::SetUp();
    recovery::forgetSteps();
  }
  std::vector<recovery::KeptAction> kept() const { return recovery::listKept(folder()); }
};

} // namespace

TEST_F(EditorKeeping, ANameTakenAwayKeepsTheContactAsLoadedAndUndoPutsItBack) {
  putEntries(0, {{2, entryOf("Office", "22")}});
  putNotes(0, 0, "owner's notes");
  const ContactRecord before = stored(0);
  open();
  openEditor(0);
  part<QLineEdit>("Contact")->clear();
  closeEditor();
  ASSERT_EQ(shownContactName(stored(0)), "Untitled") << "the save itself is as it always was";

  const auto steps = kept();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].why, recovery::KeptWhy::EditorEmptied);
  ASSERT_EQ(steps[0].contacts.size(), 1u);
  EXPECT_EQ(ContactRecord::decode(steps[0].contacts[0].record), before);

  // The slot still holds what the save left: the contact goes back there.
  const auto restored = recovery::restoreKept(folder(), *recovery::takeLastStep(folder()));
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_TRUE(recovery::allInPlace(restored));
  EXPECT_EQ(stored(0), before);
  EXPECT_EQ(notes(0, 0), "owner's notes");
}

TEST_F(EditorKeeping, AnEntryCutAndNeverPastedIsKeptWithItsContact) {
  putEntries(0, {{2, entryOf("Office", "22")}, {5, entryOf("Home", "55")}});
  const ContactRecord before = stored(0);
  open();
  openEditor(0);
  choose(2, "Cut");
  closeEditor();
  EXPECT_EQ(stored(0).extra[2], ContactEntry{});

  const auto steps = kept();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].why, recovery::KeptWhy::EntryCut);
  EXPECT_EQ(ContactRecord::decode(steps[0].contacts[0].record), before);
  recovery::restoreKept(folder(), steps[0].id);
  EXPECT_EQ(stored(0).extra[2], entryOf("Office", "22"));
}

TEST_F(EditorKeeping, ChangesMovesAndACutPastedBackKeepNothing) {
  putEntries(0, {{2, entryOf("Office", "22")}});
  open();
  openEditor(0);
  choose(2, "Cut");
  choose(7, "Paste");
  QTest::keyClicks(part<QLineEdit>("Contact"), " Jr");
  closeEditor();
  EXPECT_EQ(stored(0).extra[7], entryOf("Office", "22"));
  EXPECT_TRUE(kept().empty());

  // A new contact left without a name loses nothing either.
  openEditor(3);
  closeEditor();
  EXPECT_EQ(shownContactName(stored(3)), "Untitled");
  EXPECT_TRUE(kept().empty());
}
