// The editor's save over a contact that another writer changed while the
// editor was open: the user's changes over the disk's, field by field.

#include "editor/contact_merge.h"

#include "store/ansi_text.h"

#include <gtest/gtest.h>

namespace {

// Builds a record from a blank one, with each main text field padded by ansi::padded, so
// comparisons see the stored form. The default colour is the one every case shares unless it
// passes another.
ContactRecord contact(const char *name, const char *number, const char *email = "", Colour colour = 0x00C0FFC0) {
  ContactRecord r = blankContactRecord();
  r.main = {colour, ansi::padded(QString::fromLatin1(name)), ansi::padded(QString::fromLatin1(number)),
            ansi::padded(QString::fromLatin1(email))};
  return r;
}

// Takes the record by value and changes only extra entry k's name, so calls can be nested to set
// several entries.
ContactRecord withExtra(ContactRecord r, int k, const char *name) {
  r.extra[k].name = ansi::padded(QString::fromLatin1(name));
  return r;
}

} // namespace

// loaded is what the editor opened, mine is what it would save, and onDisk is the current file.
// Each field comes from whichever side changed it. A change made alike on both sides is kept,
// while different changes to one field give nullopt. Extra entries are merged one by one, so disk
// entry 0 and the user's entry 1 both survive.
TEST(ContactMerge, TheUsersChangesGoOverTheDisksAndAClashIsRefused) {
  const ContactRecord loaded = contact("Bob", "42", "bob@example.org");
  struct Case {
    const char *what;
    ContactRecord mine;
    ContactRecord onDisk;
    std::optional<ContactRecord> saved;
  };
  const Case cases[] = {
      {"nothing changed on disk: the user's record", contact("Bob", "44"), loaded, contact("Bob", "44")},
      {"a global change of the number, the user kept it: the new number stays", loaded,
       contact("Bob", "43", "bob@example.org"), contact("Bob", "43", "bob@example.org")},
      {"the user renamed, the disk changed the number: both", contact("Bob Baker", "42", "bob@example.org"),
       contact("Bob", "43", "bob@example.org"), contact("Bob Baker", "43", "bob@example.org")},
      {"both changed the number alike", contact("Bob", "43", "bob@example.org"),
       contact("Bob", "43", "bob@example.org"), contact("Bob", "43", "bob@example.org")},
      {"both changed the number differently", contact("Bob", "44", "bob@example.org"),
       contact("Bob", "43", "bob@example.org"), std::nullopt},
      {"both renamed differently", contact("Bob New", "42", "bob@example.org"),
       contact("Carol", "42", "bob@example.org"), std::nullopt},
      {"an entry added on disk, another by the user", withExtra(loaded, 1, "Office"), withExtra(loaded, 0, "Home"),
       withExtra(withExtra(loaded, 0, "Home"), 1, "Office")},
      {"one entry changed on both sides", withExtra(loaded, 0, "Office"), withExtra(loaded, 0, "Home"), std::nullopt},
      {"the colour changed on disk, the user kept it", loaded, contact("Bob", "42", "bob@example.org", 0x000000FF),
       contact("Bob", "42", "bob@example.org", 0x000000FF)},
  };
  for (const Case &c : cases) {
    const std::optional<ContactRecord> saved = mergeContact(loaded, c.mine, c.onDisk);
    // Presence is checked first, so the dereference below only happens when both sides hold a
    // record.
    ASSERT_EQ(saved.has_value(), c.saved.has_value()) << c.what;
    if (saved) EXPECT_EQ(*saved, *c.saved) << c.what;
  }
}

TEST(ContactMerge, AColourShownWhiteIsNoChangeOfTheUsers) {
  // Stored outside the palette, shown and saved white by the editor; the
  // disk's new colour is kept.
  const ContactRecord loaded = contact("Bob", "42", "", 0x00123456);
  // The user's white differs from the loaded colour only because the editor could not show
  // 0x00123456. The merge must still take the disk's 0x000000FF rather than report a clash or keep
  // white.
  const ContactRecord mine = contact("Bob", "42", "", 0x00FFFFFF);
  const std::optional<ContactRecord> saved = mergeContact(loaded, mine, contact("Bob", "43", "", 0x000000FF));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->main.colour, Colour(0x000000FF));
  // Numbers are stored padded, so the comparison trims them first.
  EXPECT_EQ(saved->main.number.trimmed(), "43");
}
