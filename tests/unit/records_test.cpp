/*
 * These tests pin the on-disk form of contact and group-name records and the rules around the
 * files that hold them. A contact record is 4784 bytes. It holds the main entry's colour, name,
 * number and email, then 25 extra colours and three parallel 25-wide arrays of names, numbers and
 * emails. Group files hold 30 records each, and group, notes and names files follow fixed name
 * patterns. DataFile opening is checked for read-only files, missing files and folders, links,
 * folders, FIFOs, and the mode a new file takes from its folder.
 */
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Reads a little-endian 32-bit value at a byte offset. This is how the colour words are laid out
// in the encoded record.
std::int32_t i32At(const QByteArray &b, int offset) { return qFromLittleEndian<std::int32_t>(b.constData() + offset); }

// A run of n spaces, the form a blank text field takes on disk.
QByteArray spaces(int n) { return QByteArray(n, ' '); }

} // namespace

TEST(Records, BlankContactRecordIsWhiteAndSpaces) {
  const QByteArray b = blankContactRecord().encode();
  // The size checks out: 4 (main colour) + 3×60 (main name, number, email) + 25×4 (extra colours)
  // + 3×25×60 (extra names, numbers, emails) = 4 + 180 + 100 + 4500 = 4784.
  ASSERT_EQ(b.size(), 4784);
  EXPECT_EQ(i32At(b, 0), 0x00FFFFFF);
  EXPECT_EQ(b.mid(4, 180), spaces(180));
  // The 25 extra colours follow the main fields at 184 + 4k, for k from 0 to 24. That ends at
  // offset 284.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(i32At(b, 184 + 4 * k), 0x00FFFFFF);
  // From 284 on, all 4500 bytes are the three extra text arrays, all spaces when blank.
  EXPECT_EQ(b.mid(284), spaces(4500));
}

TEST(Records, blankGroupNameRecord) {
  const QByteArray b = blankGroupNameRecord().encode();
  QByteArray expected = spaces(60);
  // The 68 expected bytes are 60 spaces of name followed by eight literal bytes. The test compares
  // the whole encoding byte for byte, so any change in the name record's layout shows here.
  expected.append(QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8));
  EXPECT_EQ(b, expected);
}

// Extras are not stored entry by entry. Each field of extra k is found in its own array at that
// array's start plus k times the field width.
TEST(Records, ExtraEntriesAreStoredAsFourParallelArrays) {
  ContactRecord r;
  r.main = {0x000000FF, ansi::padded("Main"), ansi::padded("123"), ansi::padded("m@x")};
  r.extra[3] = {0x00FF0000, ansi::padded("Three"), ansi::padded("333"), ansi::padded("t@x")};
  r.extra[24] = {0x0000FF00, ansi::padded("Last"), ansi::padded("999"), ansi::padded("l@x")};
  const QByteArray b = r.encode();
  EXPECT_EQ(i32At(b, 0), 0x000000FF);
  EXPECT_EQ(b.mid(4, 4), QByteArray("Main"));
  EXPECT_EQ(b.mid(64, 3), QByteArray("123"));
  EXPECT_EQ(b.mid(124, 3), QByteArray("m@x"));
  // Extra entry 3's colour is at 184 + 3×4 = 196.
  EXPECT_EQ(i32At(b, 184 + 3 * 4), 0x00FF0000);
  // Names start at 284, so extra 3's name is at 284 + 180 = 464. Numbers start at 1784 and emails
  // at 3284, each 1500 bytes after the array before it.
  EXPECT_EQ(b.mid(284 + 3 * 60, 5), QByteArray("Three"));
  EXPECT_EQ(b.mid(1784 + 3 * 60, 3), QByteArray("333"));
  EXPECT_EQ(b.mid(3284 + 3 * 60, 3), QByteArray("t@x"));
  // The last extra, index 24, has its email at 3284 + 1440 = 4724, the final 60 bytes of the
  // record.
  EXPECT_EQ(b.mid(3284 + 24 * 60, 3), QByteArray("l@x"));
  // Decoding the encoding gives back an equal record, so every field changed above survives the
  // round trip.
  EXPECT_EQ(ContactRecord::decode(b), r);
}

// Whatever a contact record holds on disk comes back byte for byte when
// it is read and written again: any byte in any field, blank fields, and
// fields that only start like blank ones.
TEST(Records, AnyStoredContactIsWrittenBackByteForByte) {
  // The 4784 random bytes come from a fixed-seed linear congruential step, taking bits 16 to 23 of
  // each new state. The same bytes come out on every run, so a failure can be repeated.
  QByteArray random(ContactRecord::kSize, Qt::Uninitialized);
  quint32 seed = 12345;
  for (char &c : random) c = char((seed = seed * 1103515245u + 12345u) >> 16);
  QByteArray blanks = blankContactRecord().encode();
  QByteArray almostBlank = blanks;
  // Sixty bytes of main name: 59 spaces, then 'x' in the last place. A decoder that treated a
  // field starting with spaces as blank would lose the 'x'.
  almostBlank[contactfield::kMainName + 59] = 'x';           // spaces, then a last character
  // kExtraEmails + 60 is the first byte of extra entry 1's email, that is, the second extra email.
  almostBlank[contactfield::kExtraEmails + 60] = '\x80';     // the second extra email
  // kExtraNumbers + 24 × 60 is the first byte of the last extra number. It is set to a zero byte,
  // which differs from the blank space.
  almostBlank[contactfield::kExtraNumbers + 24 * 60] = '\0'; // the last extra number
  for (const QByteArray &stored : {random, blanks, almostBlank}) {
    const ContactRecord r = ContactRecord::decode(stored);
    // Decode then encode must give back the very bytes stored, for random, blank and nearly blank
    // input alike. Both directions are checked.
    EXPECT_EQ(r.encode(), stored);
    EXPECT_EQ(ContactRecord::decode(r.encode()), r);
  }
  // The 59 spaces before the 'x' stay: the text is not trimmed on decode.
  EXPECT_EQ(ContactRecord::decode(almostBlank).main.name.toString(), QString(59, QLatin1Char(' ')) + 'x');
  // Byte 0x80 reads as U+20AC. For the round trip above to hold, encode must map that character
  // back to 0x80.
  EXPECT_EQ(ContactRecord::decode(almostBlank).extra[1].email.toString(),
            QChar(u'\u20AC') + QString(59, QLatin1Char(' ')));
}

// A field holds what it is given, up to the width it is stored in.
TEST(Records, FieldsKeepTheirTextAndCutItAtTheStoredWidth) {
  // A fresh entry's name equals the blank field, and it also equals a FieldText built from sixty
  // spaces. So the comparison is on the text, not on how it was made.
  ContactEntry e;
  EXPECT_EQ(e.name, ansi::blank());
  EXPECT_EQ(e.name, FieldText(ansi::blank())); // a blank field equals sixty typed spaces
  e.name = QStringLiteral("Ann");
  // Text assigned to a field is kept as given. Padding to 60 only happens when the record is
  // encoded, which is why it does not equal the padded form.
  EXPECT_EQ(e.name.toString(), QStringLiteral("Ann")); // not padded until written
  EXPECT_NE(e.name, ansi::padded("Ann"));
  // Seventy sevens are cut to the 60 the stored field holds.
  e.number = QString(70, QLatin1Char('7'));
  EXPECT_EQ(e.number.toString(), QString(60, QLatin1Char('7')));
  e.email = QString();
  EXPECT_TRUE(e.email.isEmpty());
  ContactRecord r;
  r.extra[2] = e;
  const QByteArray b = r.encode();
  // Extra 2's name is at kExtraNames + 120, written padded to the field width.
  EXPECT_EQ(b.mid(contactfield::kExtraNames + 2 * 60, 60), ansi::field("Ann"));
  // contactfield::number(3) is extra entry 2's number, since entry 0 is the main one. The 60
  // sevens there show the cut text is written at full width.
  EXPECT_EQ(b.mid(contactfield::number(3), 60), QByteArray(60, '7'));
  // An empty email is written as 60 spaces, the same as a blank field.
  EXPECT_EQ(b.mid(contactfield::email(3), 60), QByteArray(60, ' '));
}

// Only the first 100 bytes exist. That covers the main colour (0 to 3) but not extra 0's colour at
// 184, and not extra 0's name at 284.
TEST(Records, ShortRecordReadsMissingBytesAsZero) {
  const QByteArray half = blankContactRecord().encode().left(100);
  const ContactRecord r = ContactRecord::decode(half);
  EXPECT_EQ(r.main.colour, 0x00FFFFFF);
  // Bytes past the end of the input decode as zero, so the colour word is 0.
  EXPECT_EQ(r.extra[0].colour, 0); // beyond the end
  EXPECT_EQ(r.extra[0].name, QString(60, QChar(0)));
  // A zero colour is outside the palette, so it is shown as kWhite.
  EXPECT_EQ(shownContactColour(r.extra[0].colour), kWhite);
}

// Each stored colour is mapped twice: once for a contact, where an unknown colour becomes kWhite,
// and once for a header, where it becomes kMagenta. Palette colours pass through unchanged.
TEST(Records, ColoursOutsideThePaletteFallBack) {
  struct Case {
    Colour stored;
    Colour contact;
    Colour header;
  };
  const Case cases[] = {
      {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF}, {0x00FF0000, 0x00FF0000, 0x00FF0000}, {0x00000000, kWhite, kMagenta},
      {0x00123456, kWhite, kMagenta},       {0x01FFFFFF, kWhite, kMagenta}, // the top byte is not masked off
  };
  for (const Case &c : cases) {
    EXPECT_EQ(shownContactColour(c.stored), c.contact) << std::hex << c.stored;
    EXPECT_EQ(shownHeaderColour(c.stored), c.header) << std::hex << c.stored;
  }
  // isPaletteColour answers with an int, 1 or 0, not a bool.
  EXPECT_EQ(isPaletteColour(0x00C0E0FF), 1);
  EXPECT_EQ(isPaletteColour(0x00800080), 0);
}

// The match must stop the group number where it ends. "Group10.dat" must not count as group 1, and
// neither must "Groupnames.dat", which merely starts with "Group".
TEST(GroupFiles, PatternMatchesOnlyTheGroupsOwnFiles) {
  EXPECT_TRUE(matchesGroupPattern("Group1.dat", 1));
  EXPECT_TRUE(matchesGroupPattern("Group1.7", 1));
  EXPECT_TRUE(matchesGroupPattern("Group1.29", 1));
  EXPECT_FALSE(matchesGroupPattern("Group10.dat", 1));
  EXPECT_FALSE(matchesGroupPattern("Group10.3", 1));
  EXPECT_FALSE(matchesGroupPattern("Groupnames.dat", 1));

  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  // One real file per case. Group 1's .dat and notes file must be found, while group 10's, group
  // 11's and the names file must not.
  for (const char *name : {"Group1.dat", "Group1.7", "Group10.dat", "Group11.2", "Groupnames.dat"}) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QStringList names = groupFileNames(folder, 1);
  // The names come back in no given order, so they are sorted before comparing.
  names.sort();
  EXPECT_EQ(names, (QStringList{"Group1.7", "Group1.dat"}));
}

TEST(GroupFiles, NamesAreDecimalWithoutLeadingZeros) {
  // Group 0 is "Group0.dat", and 99 has no padding. A notes file is named by group and row,
  // "Group<g>.<row>".
  EXPECT_EQ(groupFilePath("/d/", 0), "/d/Group0.dat");
  EXPECT_EQ(groupFilePath("/d/", 99), "/d/Group99.dat");
  EXPECT_EQ(notesFilePath("/d/", 3, 29), "/d/Group3.29");
  EXPECT_EQ(groupNamesPath("/d/"), "/d/Groupnames.dat");
}

TEST(GroupFiles, NotesKeepCrLfBytes) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Group0.0";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The raw bytes a, CR, LF, b. The CR LF must come back unchanged, not turned into a bare LF.
    f.write(QByteArray("\x61\x0D\x0A\x62"));
  }
  EXPECT_EQ(readNotes(path), QStringLiteral("a\r\nb"));
}

TEST(GroupFiles, RecordsAreWrittenAtTheirOffsets) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  ContactRecord r;
  // The text is padded to 60. ë is stored as the single byte 0xEB, so the field starts "Zo", 0xEB,
  // space.
  r.main.name = ansi::padded("Zoë");
  writeContact(folder, 4, 2, r);
  QFile f(groupFilePath(folder, 4));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray all = f.readAll();
  // 30 × 4784 = 143520 bytes. Writing row 2 into a missing file fills rows 0, 1 and 3 to 29 with
  // blank records, not with zeros.
  ASSERT_EQ(all.size(), 30 * 4784); // a new file gets its 30 records, never a hole of zeros
  // Row 2 starts at 2 × 4784 = 9568, and its name at 9568 + 4.
  EXPECT_EQ(all.mid(2 * 4784 + 4, 4), QByteArray("Zo\xEB "));
  EXPECT_EQ(all.left(4784), blankContactRecord().encode());
  EXPECT_EQ(readContact(folder, 4, 2), r);
}

// A 0444 file is opened and written through DataFile, and afterwards its owner can write to it.
TEST(DataFile, ReadOnlyFileIsMadeWritableBeforeOpening) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Groupnames.dat";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  {
    DataFile f = openDataFile(path);
    f.write(0, "x");
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
}

// Opening a path that does not exist creates a 0-length file rather than failing.
TEST(DataFile, MissingFileIsCreatedEmpty) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Group5.dat";
  DataFile f = openDataFile(path);
  EXPECT_EQ(f.length(), 0);
  EXPECT_TRUE(QFile::exists(path));
}

// A missing parent folder is not created. The failure reaches the caller as DataFileError.
TEST(DataFile, FolderThatDoesNotExistReachesTheCaller) {
  QTemporaryDir dir;
  EXPECT_THROW(openDataFile(dir.path() + "/no/such/folder/Dial.ini"), DataFileError);
}

// Deleting a file that is not there neither throws nor creates it.
TEST(DataFile, DeleteFindsAFileEvenWhenThereWasNone) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Group0.3";
  deleteDataFile(path);
  EXPECT_FALSE(QFile::exists(path));
}

// Two kinds of link stand where a data file should be: one to a read-only file the user owns, and
// one to a place that does not exist. Both must make the open fail without touching what they
// name.
TEST(DataFile, ALinkWhereADataFileShouldBeIsReportedNotFollowed) {
  QTemporaryDir dir;
  const QString outside = dir.path() + "/users-own.txt";
  {
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mine");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(outside).constData(), 0444), 0);
  struct Case {
    const char *name;
    QString linkTo;
  };
  const Case cases[] = {{"to a file of the user", outside}, {"dangling", dir.path() + "/elsewhere/new.txt"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.path() + "/Group2.dat";
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(c.linkTo, path));
    // The failure must carry errno ELOOP, the code a no-follow open gives on a link.
    try {
      openDataFile(path);
      ADD_FAILURE() << "the link was opened";
    } catch (const DataFileError &e) {
      EXPECT_EQ(e.error, ELOOP);
    }
    // Reading goes the same way as opening for write: a link is refused, not read through.
    EXPECT_THROW(readDataFileIfPresent(path), DataFileError);
  }
  QFile f(outside);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "mine");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &st), 0);
  // The target keeps its 0444 and its four bytes, so no chmod or write passed through the link.
  EXPECT_EQ(st.st_mode & 0777, mode_t(0444)) << "the linked file's mode is left alone";
  // The dangling link's target was not created.
  EXPECT_FALSE(QFile::exists(dir.path() + "/elsewhere/new.txt"));
}

// A folder or a FIFO at a data file's name is refused. For the FIFO, the open must return instead
// of blocking until some writer appears.
TEST(DataFile, AFolderOrAFifoWhereADataFileShouldBeIsReported) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/Group1.3";
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_THROW(openDataFile(folder), DataFileError);
  const QString fifo = dir.path() + "/Group1.4";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_THROW(openDataFile(fifo), DataFileError) << "and the program is not held waiting on it";
  EXPECT_THROW(readDataFileIfPresent(fifo), DataFileError);
  // readDataFileIfPresent gives an empty optional for a missing file and does not create it.
  EXPECT_FALSE(readDataFileIfPresent(dir.path() + "/Group1.5")) << "a missing file is not created";
  EXPECT_FALSE(QFile::exists(dir.path() + "/Group1.5"));
}

// The umask is 022 for all the opens, so new files' group bits come from the folder's mode, not
// from the umask. The shared folder is 02775, and the private one is 0700.
TEST(DataFile, NewFilesTakeTheModeOfTheirDataSet) {
  QTemporaryDir dir;
  const mode_t oldMask = ::umask(022);
  const QString shared = dir.path() + "/Data/";
  const QString priv = dir.path() + "/Telvarin_Data/";
  ASSERT_TRUE(QDir().mkdir(shared) && QDir().mkdir(priv));
  ::chmod(QFile::encodeName(shared).constData(), 02775);
  ::chmod(QFile::encodeName(priv).constData(), 0700);
  { DataFile f = openDataFile(shared + "Groupnames.dat"); }
  { DataFile f = openDataFile(priv + "Groupnames.dat"); }
  // A shared file an earlier version made 0644 is made group-writable by its owner.
  {
    // A file that already exists, made with 0644, before DataFile opens it.
    QFile old(shared + "Group0.dat");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  ::chmod(QFile::encodeName(shared + "Group0.dat").constData(), 0644);
  { DataFile f = openDataFile(shared + "Group0.dat"); }
  ::umask(oldMask);
  // Masks to the permission bits only, so setgid and type bits do not enter the comparisons.
  auto modeOf = [](const QString &p) {
    struct stat st {};
    ::stat(QFile::encodeName(p).constData(), &st);
    return st.st_mode & 0777;
  };
  // In the group-writable folder a new file is 0660. In the 0700 folder it is 0600. Neither is
  // open to others.
  EXPECT_EQ(modeOf(shared + "Groupnames.dat"), mode_t(0660));
  EXPECT_EQ(modeOf(priv + "Groupnames.dat"), mode_t(0600));
  // Only the group read and write bits are checked on the older file. The opener adds them, and
  // the test does not care about the rest.
  EXPECT_EQ(modeOf(shared + "Group0.dat") & 0060, mode_t(0060));
}
