/*
 * Tests how three groups' columns are read from a folder. The folder holds a names file of 68-byte
 * records, 6800 bytes for all 100 groups, and one file per group of 30 contact records of 4784
 * bytes, 143520 bytes in all. readColumns makes missing files blank. Under ColumnFill::Later it
 * writes nothing and reports through toFill, leaving fillColumnFiles to make them. headerViewOf
 * and slotViewOf turn records into what a column shows. Files shorter than full read as zero bytes
 * past their end and are not grown.
 */
#include "store/ansi_text.h"
#include "store/column_loader.h"
#include "store/group_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// An empty folder gets full-size files. Every column shows an untitled white header, and every
// slot is empty and white with details of a lone character zero.
TEST(ColumnLoader, NewDataSetIsCreatedBlank) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const auto columns = readColumns(folder, {0, 1, 2});
  EXPECT_EQ(QFile(folder + "Groupnames.dat").size(), 6800);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(QFile(groupFilePath(folder, g)).size(), 143520);
  for (const ColumnView &c : columns) {
    EXPECT_EQ(c.header.caption, "Untitled Group");
    EXPECT_EQ(c.header.colour, kWhite);
    for (const SlotView &s : c.rows) {
      EXPECT_TRUE(s.caption.isEmpty());
      EXPECT_EQ(s.details, QString(QChar(0)));
      EXPECT_EQ(s.colour, kWhite);
    }
  }
}

// The start shows a new data set before touching the disk, then makes its
// files as a later showing would; a group already there reads the same
// either way.
TEST(ColumnLoader, FillingLaterShowsTheSameColumnsAndMakesTheFilesOnlyWhenAsked) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  ContactRecord ann = blankContactRecord();
  ann.main.name = ansi::padded("Ann");
  // Only group 7 gets a file, holding Ann in slot 3; groups 1 and 2 have none.
  writeContact(folder, 7, 3, ann); // a group with a contact beside two that are new

  bool toFill = false;
  std::optional<DataFileError> failure;
  // The deferred read writes nothing, sets toFill because files are missing, and reports no
  // failure.
  const auto later = readColumns(folder, {7, 1, 2}, &failure, ColumnFill::Later, &toFill);
  EXPECT_TRUE(toFill);
  EXPECT_FALSE(failure);
  EXPECT_FALSE(QFile::exists(folder + "Groupnames.dat")) << "written before the window was up";
  EXPECT_FALSE(QFile::exists(groupFilePath(folder, 1)));
  EXPECT_EQ(later[0].rows[3].caption, "Ann");

  // fillColumnFiles gives an empty result on success. Group 7's file, short after one write, also
  // ends at full size.
  EXPECT_FALSE(fillColumnFiles(folder, {7, 1, 2}));
  EXPECT_EQ(QFile(folder + "Groupnames.dat").size(), 6800);
  for (int g : {1, 2}) EXPECT_EQ(QFile(groupFilePath(folder, g)).size(), 143520);
  EXPECT_EQ(QFile(groupFilePath(folder, 7)).size(), 143520);

  // A plain read after filling must show exactly what the deferred read showed.
  const auto now = readColumns(folder, {7, 1, 2});
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(later[c].header, now[c].header) << "column " << c;
    EXPECT_EQ(later[c].rows, now[c].rows) << "column " << c;
  }
  // Every file now exists, so a second deferred read has nothing to fill.
  readColumns(folder, {7, 1, 2}, nullptr, ColumnFill::Later, &toFill);
  EXPECT_FALSE(toFill) << "nothing left to fill";
}

// A one-record names file stays 68 bytes. Group 5, past its end, reads as zeros: the empty name
// shows as Untitled Group and colour 0 shows as kMagenta.
TEST(ColumnLoader, FilesThatAreNotEmptyAreNeverExtended) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  writeGroupName(folder, 0, blankGroupNameRecord()); // a one-record names file
  const auto columns = readColumns(folder, {0, 5, 2});
  EXPECT_EQ(QFile(folder + "Groupnames.dat").size(), 68);
  EXPECT_EQ(columns[1].header.caption, "Untitled Group"); // read as zeros
  EXPECT_EQ(columns[1].header.colour, kMagenta);
}

// Names are trimmed on both sides, and an empty one shows as Untitled Group. Only bold 1 and
// italic 1 count, so bold 2 and italic -1 do not. Colour 0 shows as kMagenta, and other colours
// pass through.
TEST(ColumnLoader, HeadersShowTrimmedNamesPaletteColoursAndStyle) {
  struct Case {
    const char *name;
    std::int16_t bold, italic;
    Colour colour;
    const char *caption;
    bool isBold, isItalic;
    Colour shown;
  };
  const Case cases[] = {
      {"  Family  ", 1, 0, 0x00C0FFC0, "Family", true, false, 0x00C0FFC0},
      {"Work", 2, 1, 0x00000000, "Work", false, true, kMagenta},
      {"", 0, -1, 0x00FF0000, "Untitled Group", false, false, 0x00FF0000},
  };
  for (const Case &c : cases) {
    GroupNameRecord r;
    r.name = ansi::padded(c.name);
    r.bold = c.bold;
    r.italic = c.italic;
    r.colour = c.colour;
    const HeaderView h = headerViewOf(r);
    EXPECT_EQ(h.caption, c.caption);
    EXPECT_EQ(h.bold, c.isBold) << c.name;
    EXPECT_EQ(h.italic, c.isItalic) << c.name;
    EXPECT_EQ(h.colour, c.shown) << c.name;
  }
}

// The caption keeps leading spaces. The details are the number, a character zero, then the email.
// 0x000000FF passes through, while 0x00123456 and 0x00FFFFFF both show as kWhite.
TEST(ColumnLoader, SlotsKeepLeadingSpacesAndJoinNumberAndEmailWithACharacterZero) {
  struct Case {
    const char *name, *number, *email;
    Colour colour;
    QString caption, details;
    Colour shown;
  };
  const QChar z(0);
  const Case cases[] = {
      {"  Ann", "123 456", "ann@x.org", 0x000000FF, "  Ann", "123 456" + QString(z) + "ann@x.org", 0x000000FF},
      {"Bob", "", "", 0x00123456, "Bob", QString(z), kWhite},
      {"Cy", "555", "", 0x00FFFFFF, "Cy", "555" + QString(z), kWhite},
  };
  for (const Case &c : cases) {
    ContactRecord r;
    r.main = {c.colour, ansi::padded(c.name), ansi::padded(c.number), ansi::padded(c.email)};
    const SlotView s = slotViewOf(r);
    EXPECT_EQ(s.caption, c.caption);
    EXPECT_EQ(s.details, c.details);
    EXPECT_EQ(s.colour, c.shown);
  }
}

TEST(ColumnLoader, TruncatedGroupFileShowsEmptySlots) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  ContactRecord ann;
  ann.main.name = ansi::padded("Ann");
  writeContact(folder, 0, 0, ann);
  {
    QFile f(groupFilePath(folder, 0));
    // 4794 bytes keeps slot 0 whole and only 10 bytes of slot 1.
    ASSERT_TRUE(f.resize(4784 + 10)); // slot 1 cut short inside its name
  }
  const auto columns = readColumns(folder, {0, 1, 2});
  EXPECT_EQ(columns[0].rows[0].caption, "Ann");
  EXPECT_TRUE(columns[0].rows[1].caption.isEmpty());
  EXPECT_TRUE(columns[0].rows[29].caption.isEmpty());
  EXPECT_EQ(columns[0].rows[29].colour, kWhite);
  // Reading must not grow the cut file.
  EXPECT_EQ(QFile(groupFilePath(folder, 0)).size(), 4794);
}

// The names file is read whole at once; one cut short shows the headers
// that lie beyond its end as the zero bytes they read as, and the columns
// may show any three groups of the hundred.
TEST(ColumnLoader, HeadersOfANamesFileCutShortReadAsZeroBeyondItsEnd) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  // Every group gets a distinct name, a palette colour and alternating bold, so a header read from
  // the wrong place would differ.
  for (int g = 0; g < kGroupCount; ++g) {
    GroupNameRecord name;
    name.name = ansi::padded(QStringLiteral("Group %1").arg(g));
    name.colour = kHighlightPalette[g % 15];
    name.bold = g % 2;
    writeGroupName(folder, g, name);
  }
  QFile file(groupNamesPath(folder));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  // Cuts: whole, one record short, 40 bytes into record 97, 3 bytes into record 50, one record,
  // and one byte.
  for (const int length : {6800, 6800 - 68, 68 * 97 + 40, 68 * 50 + 3, 68, 1}) { // each shorter than the one before
    ASSERT_TRUE(QFile(groupNamesPath(folder)).resize(length));
    // Groups at the start, middle and end, so each cut leaves some columns whole, partly cut or
    // past the end.
    for (const ColumnGroups groups : {ColumnGroups{0, 1, 2}, ColumnGroups{49, 50, 51}, ColumnGroups{97, 98, 99}}) {
      const auto columns = readColumns(folder, groups);
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(columns[c].header, headerViewOf(GroupNameRecord::decode(whole.left(length).mid(groups[c] * 68, 68))))
            << length << " " << groups[c];
    }
  }
}

// A slot reads only the main entry of the stored record; what it shows must
// be what the whole record's decode gives, whatever the bytes.
TEST(ColumnLoader, SlotFromStoredBytesMatchesTheWholeRecordDecode) {
  QByteArray highBytes;
  // Sixty bytes, all above 0x7F.
  for (int b = 0x80; b < 0x80 + 60; ++b) highBytes.append(char(b));
  // Each field is 60 bytes: spaces, padded text, high bytes, a zero after three characters, all
  // zeros, and all 'w'.
  const QByteArray fields[] = {
      QByteArray(60, ' '),
      QByteArray("  Ann Example") + QByteArray(47, ' '),
      highBytes,
      QByteArray("Cut", 3) + QByteArray(1, '\0') + QByteArray(56, 'z'),
      QByteArray(60, '\0'),
      QByteArray(60, 'w'),
  };
  const Colour colours[] = {0x00FF0000, 0x00123456, 0, kWhite};
  int n = 0;
  for (const QByteArray &name : fields)
    for (const QByteArray &number : fields)
      for (const QByteArray &email : {fields[1], fields[2], fields[3]}) {
        QByteArray stored = blankContactRecord().encode();
        const Colour colour = colours[n++ % 4];
        // The colour is copied in host byte order over the four bytes at kMainColourAt.
        stored.replace(ContactRecord::kMainColourAt, 4, QByteArray(reinterpret_cast<const char *>(&colour), 4));
        stored.replace(ContactRecord::kMainNameAt, 60, name);
        stored.replace(ContactRecord::kMainNumberAt, 60, number);
        stored.replace(ContactRecord::kMainEmailAt, 60, email);
        // Each replace swaps bytes of equal length, so the record keeps its size.
        ASSERT_EQ(stored.size(), ContactRecord::kSize);
        const ContactRecord decoded = ContactRecord::decode(stored);
        const SlotView fromBytes = slotViewOf(stored.constData());
        EXPECT_EQ(fromBytes.caption, ansi::trimRight(ansi::shownText(decoded.main.name)));
        EXPECT_EQ(fromBytes.details, ansi::trimRight(ansi::shownText(decoded.main.number)) + QChar(0) +
                                         ansi::trimRight(ansi::shownText(decoded.main.email)));
        EXPECT_EQ(fromBytes.colour, shownContactColour(decoded.main.colour));
      }
}
