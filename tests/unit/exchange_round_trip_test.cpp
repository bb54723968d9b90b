// Export then import into an empty data set gives the same group files and
// notes files, byte for byte, over a data set that uses every field, colour
// and kind of notes.

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/vcard_reader.h"
#include "store/ansi_text.h"
#include "store/group_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Decodes ANSI bytes to text.
QString bytesText(const QByteArray &bytes) { return ansi::decode(bytes); }

// Every byte Windows-1252 defines and the five it leaves undefined.
QByteArray everyHighByte() {
  // The loop gives 128 bytes, 0x80 to 0xFF.
  QByteArray b;
  for (int c = 0x80; c <= 0xFF; ++c) b.append(char(c));
  return b;
}

// These colour values are outside the highlight palette, so the round trip must keep any colour
// value, not only palette ones.
const Colour kOffPalette[] = {0x00123456, Colour(0xFF000000), 0, 0x7FFFFFFF};

ContactRecord makeRecord(int g, int s) {
  // n numbers the slot across the data set, and every choice below cycles with it.
  const int n = g * kSlotsPerGroup + s;
  ContactRecord r = blankContactRecord();
  // Of every 19 slots, 15 take a palette colour and 4 an off-palette one; n = 17, for example,
  // takes kOffPalette[2], which is 0.
  r.main.colour = n % 19 < 15 ? kHighlightPalette[n % 19] : kOffPalette[n % 19 - 15];
  // There are five kinds of name: plain; with leading spaces, a comma, a quote, a semicolon and a
  // backslash; é filling the field up to four digits; 40 decoded high bytes plus n; and one with a
  // colon.
  const QString names[] = {
      QStringLiteral("Name %1-%2").arg(g).arg(s),
      QStringLiteral("  Lead, \"comma\"; semi\\back %1").arg(n),
      QString(ansi::kFieldWidth - 4, QChar(0x00E9)) + QString::number(n).rightJustified(4, QLatin1Char('0')),
      bytesText(everyHighByte().mid(n % 64, 40)) + QString::number(n),
      QStringLiteral("Ann:colon %1").arg(n),
  };
  r.main.name = names[n % 5];
  if (n % 3 != 0) r.main.number = QStringLiteral("+49 (30) %1-%2 x").arg(n).arg(g);
  if (n % 4 != 1) r.main.email = QStringLiteral("person%1@example.org").arg(n);
  // Every seventh slot fills all the extra entries, and the others fill 0 to 3.
  const int extras = n % 7 == 0 ? ContactRecord::kExtraCount : n % 4;
  for (int i = 0; i < extras; ++i) {
    const int k = (i * 3 + n) % ContactRecord::kExtraCount; // sparse, in any order
    ContactEntry &e = r.extra[k];
    e.colour = kHighlightPalette[(k + n) % 15];
    // Name, number and email are each left out on their own cycle, so some entries hold only some
    // fields.
    if ((i + n) % 5 != 0) e.name = QStringLiteral("Entry %1;%2").arg(k).arg(n);
    if ((i + n) % 3 != 0) e.number = QStringLiteral("0%1").arg(n * 100 + k);
    if ((i + n) % 2 == 0) e.email = QStringLiteral("e%1.%2@example.com").arg(k).arg(n);
  }
  return r;
}

// Notes of every kind, or none.
std::optional<QByteArray> makeNotes(int n) {
  // n % 9 picks no notes file, an empty one, CRLF text, lone LF and CR, high bytes with no-break
  // spaces and vCard marks, control bytes, a very long note, trailing spaces, or high-range
  // quotes.
  switch (n % 9) {
  case 0: return std::nullopt;
  case 1: return QByteArray();
  case 2: return QByteArray("Line one\r\nLine two\r\n\r\nafter a blank line");
  case 3: return QByteArray("lone LF\nhere\nand CR\rthere\r\n");
  case 4:
    return QByteArray("no\xA0"
                      "break\xA0spaces, ; \\ commas") +
           everyHighByte();
  case 5: return QByteArray("controls \x01\x02\x1F\x7F\x81\x8D\x8F\x90\x9D end", 28);
  case 6: return QByteArray(70000, 'x') + "\r\nlong";
  case 7: return QByteArray("trailing spaces   \r\n   ");
  default: return QByteArray("\xE9t\xE9 \x80 \x93quoted\x94");
  }
}

class ExchangeRoundTrip : public ::testing::TestWithParam<VCardVersion> {
protected:
  QTemporaryDir source, target;
  QString from() const { return source.path() + "/"; }
  QString to() const { return target.path() + "/"; }

  // ASSERT_TRUE in a void helper ends only this helper on failure, and the test goes on.
  void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Every group is used; group 0 is full, the others hold every fourth slot.
  void makeDataSet() {
    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) {
      GroupNameRecord name = blankGroupNameRecord();
      // Groups 0, 3, 6 and so on keep a blank name; the others get one with a comma, a semicolon
      // and Æ.
      if (g % 3 != 0) name.name = ansi::padded(QStringLiteral("Group, %1; \u00C6").arg(g));
      names += name.encode();
      QByteArray file;
      for (int s = 0; s < kSlotsPerGroup; ++s) {
        // Group 0 is full. In group g, slot s is filled when (s + g) % 4 == 0, so group 1 holds
        // slots 3, 7, ..., 27.
        const bool filled = g == 0 || (s + g) % 4 == 0;
        // Group 2 holds a copy of group 0's first contact, as a right-button drag makes one.
        const ContactRecord record = g == 2 && s == 2 ? makeRecord(0, 0) : makeRecord(g, s);
        // Unfilled slots still get a blank record so each group file is whole, and notes go only
        // with filled slots.
        file += (filled ? record : blankContactRecord()).encode();
        if (!filled) continue;
        if (auto notes = makeNotes(g * kSlotsPerGroup + s)) write(notesFilePath(from(), g, s), *notes);
      }
      write(groupFilePath(from(), g), file);
    }
    write(groupNamesPath(from()), names);
  }

  std::map<QString, QByteArray> groupFiles(const QString &folder) {
    std::map<QString, QByteArray> files;
    // Takes every file whose name starts with Group, so notes files are compared as well as group
    // files.
    for (const QString &name : QDir(folder).entryList({"Group*"}, QDir::Files)) {
      QFile f(folder + name);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      files[name] = f.readAll();
    }
    return files;
  }
};

TEST_P(ExchangeRoundTrip, GivesByteIdenticalGroupAndNotesFiles) {
  makeDataSet();
  // An empty group list exports every group.
  const ExportResult exported = exportContacts(from(), {}, GetParam());
  const ReadContacts read = readVCards(exported.bytes);
  EXPECT_TRUE(read.brokenLines.empty());
  ASSERT_EQ(read.contacts.size(), std::size_t(exported.contacts));
  std::vector<FittedContact> fitted;
  for (const ExchangeContact &c : read.contacts) fitted.push_back(fitContact(c));
  // With no starting group, each contact goes back to the group and slot its card names, as the
  // placement tests show for exported contacts.
  const ImportReport report = importContacts(to(), fitted, std::nullopt);
  EXPECT_EQ(report.imported, exported.contacts);
  // Group 2's copy of group 0's first contact must not count as a duplicate.
  EXPECT_EQ(report.duplicates, 0);
  EXPECT_TRUE(report.changed.isEmpty()) << report.changed.join("\n").toStdString();

  const auto expected = groupFiles(from());
  const auto actual = groupFiles(to());
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto &[name, bytes] : expected) {
    ASSERT_TRUE(actual.count(name)) << name.toStdString();
    const QByteArray &got = actual.at(name);
    qsizetype at = 0;
    while (at < std::min(got.size(), bytes.size()) && got[at] == bytes[at]) ++at;
    EXPECT_TRUE(got == bytes) << name.toStdString() << " differs from byte " << at << " (record "
                              << at / ContactRecord::kSize << ", byte " << at % ContactRecord::kSize << ")";
  }
  for (int g = 0; g < kGroupCount; ++g)
    EXPECT_EQ(ansi::trimRight(readGroupName(to(), g).name), ansi::trimRight(readGroupName(from(), g).name)) << g;
}

TEST_P(ExchangeRoundTrip, ExportsOnlyTheGroupsAskedFor) {
  makeDataSet();
  const ExportResult exported = exportContacts(from(), {5, 7}, GetParam());
  // Group 5 has slots 3, 7, ..., 27 filled, which is 7, and group 7 has slots 1, 5, ..., 29, which
  // is 8.
  EXPECT_EQ(exported.contacts, 7 + 8);
  for (const ExchangeContact &c : readVCards(exported.bytes).contacts) EXPECT_TRUE(c.group == 5 || c.group == 7);
}

INSTANTIATE_TEST_SUITE_P(Versions, ExchangeRoundTrip, ::testing::Values(VCardVersion::V4, VCardVersion::V3));

TEST(VCardWriter, WritesWhatOtherProgramsRead) {
  ExportedSlot slot;
  slot.group = 3;
  slot.slot = 17;
  slot.groupName = QStringLiteral("Friends, old");
  slot.record = blankContactRecord();
  slot.record.main.name = QStringLiteral("Ann, Example");
  slot.record.main.number = QStringLiteral("555 0100");
  slot.record.main.email = QStringLiteral("ann@example.org");
  slot.record.extra[4].name = QStringLiteral("Boat");
  slot.record.extra[4].number = QStringLiteral("555 0199");
  slot.notes = QByteArray("one\r\ntwo");
  // V4 escapes the comma in FN, keeps the main number as a bare TEL, and writes the CRLF note as
  // \n. It also puts the group name in CATEGORIES and labels extra entry 4 as item5.
  const QByteArray v4 = writeVCard(slot, VCardVersion::V4);
  EXPECT_TRUE(v4.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\\, Example\r\n"));
  EXPECT_TRUE(v4.contains("\r\nTEL:555 0100\r\n"));
  EXPECT_TRUE(v4.contains("\r\nNOTE:one\\ntwo\r\n"));
  EXPECT_FALSE(v4.contains("X-TELVARIN-NOTES")) << "plain notes need no exact copy";
  EXPECT_TRUE(v4.contains("\r\nCATEGORIES:Friends\\, old\r\n"));
  EXPECT_TRUE(v4.contains("\r\nitem5.X-ABLABEL:Boat\r\nitem5.TEL:555 0199\r\n"));
  EXPECT_TRUE(v4.endsWith("END:VCARD\r\n"));
  const QByteArray v3 = writeVCard(slot, VCardVersion::V3);
  // V3 adds N split at the comma and marks the email as INTERNET and preferred.
  EXPECT_TRUE(v3.contains("\r\nVERSION:3.0\r\n"));
  EXPECT_TRUE(v3.contains("\r\nN:Ann;Example;;;\r\n")); // "Family, Given"
  EXPECT_TRUE(v3.contains("\r\nEMAIL;TYPE=INTERNET,PREF:ann@example.org\r\n"));
}

TEST(VCardReader, ANoteChangedElsewhereWinsOverTheExactCopy) {
  ExportedSlot slot;
  slot.record.main.name = QStringLiteral("Ann");
  slot.notes = QByteArray("lone\nLF");
  QByteArray card = writeVCard(slot, VCardVersion::V4);
  // A lone LF does not come back unchanged through NOTE, so the writer adds the exact copy.
  ASSERT_TRUE(card.contains("X-TELVARIN-NOTES"));
  EXPECT_EQ(fitContact(readVCards(card).contacts.at(0)).notes, QByteArray("lone\nLF"));
  // Once NOTE no longer matches the copy, NOTE is taken and its \n becomes CRLF.
  card.replace("NOTE:lone\\nLF", "NOTE:edited\\nelsewhere");
  EXPECT_EQ(fitContact(readVCards(card).contacts.at(0)).notes, QByteArray("edited\r\nelsewhere"));
}

TEST(ContactExport, TakesEachSlotsOwnNotesFileAndNoLookAlike) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const auto write = [&](const QString &name, const QByteArray &bytes) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  const auto groupFile = [](std::initializer_list<int> filled) {
    QByteArray file;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      ContactRecord r = blankContactRecord();
      if (std::find(filled.begin(), filled.end(), s) != filled.end()) r.main.name = QStringLiteral("Slot %1").arg(s);
      file += r.encode();
    }
    return file;
  };
  // Group 1 has slots 5 and 23 filled, and group 12 has slot 3.
  write("Group1.dat", groupFile({5, 23}));
  write("Group12.dat", groupFile({3}));
  // Names that only look like a notes file of group 1, slot 5 or group 12, slot 3.
  for (const char *name : {"Group01.5", "Group1.05", "Group1.5.bak", "Group1.5x", "Group1.+5", "Group112.3"})
    write(name, QByteArray("not this one: ") + name);
  write("Group1.23", "notes of group 1, slot 23");
  const auto notesOf = [&] {
    std::map<QString, std::optional<QString>> notes;
    for (const ExchangeContact &c : readVCards(exportContacts(folder, {1, 12}, VCardVersion::V4).bytes).contacts)
      notes[c.name] = c.notes;
    return notes;
  };
  auto notes = notesOf();
  ASSERT_EQ(notes.size(), 3u);
  // Names that are zero-padded, suffixed, signed or of another group are not taken as slot 5's or
  // group 12's notes, so neither contact has notes yet.
  EXPECT_EQ(notes["Slot 5"], std::nullopt);
  EXPECT_EQ(notes["Slot 3"], std::nullopt);
  EXPECT_EQ(notes["Slot 23"], QStringLiteral("notes of group 1, slot 23"));
  write("Group1.5", "own notes");
  write("Group12.3", "");
  notes = notesOf();
  EXPECT_EQ(notes["Slot 5"], QStringLiteral("own notes"));
  // An empty notes file gives empty notes, unlike no file, which gives none.
  EXPECT_EQ(notes["Slot 3"], QString());
}

} // namespace
