/*
 * Tests the 42-byte little-endian settings file and the session code that uses it. readSettings is
 * shown creating defaults on a first start, replacing out-of-range values in memory only,
 * resetting and saving an off-screen window place, filling a short file from defaults, and setting
 * aside a link, FIFO or folder found at the file's name. writeSettings is shown leaving an
 * identical file in place unless its mode lets others read it. Session is shown keeping column
 * groups per data set and falling back to the private data set when the common folder fails its
 * probe.
 */
#include "store/session.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace {

// The window limits sit 1000 twips in from the far edges, so this screen allows WindowLeft up to
// 18200 and WindowTop up to 10520.
const QSize kScreen(19200, 11520); // 1280 × 768 pixels at 15 twips per pixel

// Each test gets a fresh temporary folder and reads or writes the settings file at settingsPath of
// it directly.
class SettingsFile : public ::testing::Test {
protected:
  // The trailing slash lets settingsPath and the Session folders be built by appending names.
  QString folder() const { return dir.path() + "/"; }
  QByteArray bytes() const {
    QFile f(settingsPath(folder()));
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void write(const QByteArray &b) {
    QFile f(settingsPath(folder()));
    // ASSERT_TRUE needs a void function, which is why write reports nothing back.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  // Reads one 16-bit field at a byte offset; offset 8 is the reserved field checked below.
  static std::int16_t i16At(const QByteArray &b, int offset) {
    return qFromLittleEndian<std::int16_t>(b.constData() + offset);
  }
  QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsFile, FirstStartCreatesTheDefaults) {
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  EXPECT_TRUE(loaded.firstRun);
  // Twenty-one 16-bit fields; the common and private first columns at offsets 10 and 36 default to
  // group 0, so only the other three groups and DataLocation need setting.
  QByteArray expected(42, '\0');
  qToLittleEndian<std::int16_t>(1, expected.data() + 12); // common column 2
  qToLittleEndian<std::int16_t>(2, expected.data() + 14); // common column 3
  qToLittleEndian<std::int16_t>(1, expected.data() + 34); // DataLocation: common
  qToLittleEndian<std::int16_t>(1, expected.data() + 38); // private column 2
  qToLittleEndian<std::int16_t>(2, expected.data() + 40); // private column 3
  EXPECT_EQ(bytes(), expected);                           // HotKey stays 0 on disk
  EXPECT_EQ(loaded.record.HotKey, 1);                     // and means "no key" in memory
  EXPECT_EQ(loaded.record.DataLocation, 1);
}

// Every start stores the groups it shows; the same settings again are not
// written (a replace forced to the disk) but a change, or a file others may
// read, still is.
TEST_F(SettingsFile, TheSameSettingsAreNotWrittenAgainUnlessTheFileIsOpenToOthers) {
  struct Case {
    const char *what;
    std::int16_t hotKey;
    mode_t mode;
    bool replaced;
  };
  // Only an identical file already at 0600 keeps its inode; a changed HotKey or a 0644 mode both
  // force a replace.
  const Case cases[] = {
      {"the same settings", 1, 0600, false},
      {"a changed field", 7, 0600, true},
      {"the same settings in a file others may read", 1, 0644, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SettingsRecord saved;
    saved.HotKey = 1;
    writeSettings(folder(), saved);
    const QByteArray path = QFile::encodeName(settingsPath(folder()));
    // The mode is set after the first write so that the second write meets it.
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    SettingsRecord again = saved;
    again.HotKey = c.hotKey;
    writeSettings(folder(), again);
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    // A new inode shows the file was replaced rather than left; in every row the result is 0600
    // and holds exactly the second record's encoding.
    EXPECT_EQ(after.st_ino != before.st_ino, c.replaced);
    EXPECT_EQ(after.st_mode & 07777, mode_t(0600));
    EXPECT_EQ(bytes(), again.encode());
  }
}

// The start reads the settings without writing them; whatever a load
// would have written is left to it, and the values are the same.
TEST_F(SettingsFile, ALoadThatLeavesTheSaveToTheCallerWritesNothingAndSaysWhetherASaveIsDue) {
  SettingsRecord offScreen;
  // 30000 is past the 18200 left limit, so a normal load would reset and save this place.
  offScreen.WindowLeft = 30000;
  struct Case {
    const char *what;
    std::optional<QByteArray> file;
    bool saveDue;
  };
  // A save is due for a missing, empty, short or off-screen file, and not due only for a whole
  // file placed on the screen.
  const Case cases[] = {
      {"no file", std::nullopt, true},
      {"an empty file", QByteArray(), true},
      {"a file cut short", SettingsRecord{}.encode().left(20), true},
      {"a window place off the screen", offScreen.encode(), true},
      {"a whole file on the screen", SettingsRecord{}.encode(), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(settingsPath(folder()));
    if (c.file) write(*c.file);
    // With SettingsSave::Later, the load must leave the folder as it found it: no file is created
    // and an existing one keeps its bytes.
    const LoadedSettings later = readSettings(folder(), kScreen, SettingsSave::Later);
    EXPECT_EQ(later.saveDue, c.saveDue);
    EXPECT_EQ(QFile::exists(settingsPath(folder())), c.file.has_value());
    if (c.file) {
      EXPECT_EQ(bytes(), *c.file) << "written by the load";
    }
    // The normal load runs only after the disk checks, since it may write; its record and firstRun
    // must match the deferred load's.
    const LoadedSettings now = readSettings(folder(), kScreen);
    EXPECT_EQ(later.record.encode(), now.record.encode());
    EXPECT_EQ(later.firstRun, now.firstRun);
  }
}

TEST_F(SettingsFile, OutOfRangeValuesAreReplacedOnLoad) {
  SettingsRecord s;
  s.ModemPort = 9;
  s.HotKey = 13;
  s.DataLocation = -1;
  // Out-of-range groups take their position's default, so {100, -5, 100} becomes {0, 1, 2} and the
  // private 100 in the second slot becomes 1, while 3 and 99 are kept.
  s.CommonColumnGroups = {100, -5, 100};
  s.PrivateColumnGroups = {3, 100, 99};
  s.QuickHelpOff = 2;
  s.EdgeLeft = -1;
  s.AutoMinimize = 7;
  s.LargeNotesFont = 1;
  write(s.encode());
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  EXPECT_FALSE(loaded.firstRun);
  const SettingsRecord &r = loaded.record;
  EXPECT_EQ(r.ModemPort, 0);
  EXPECT_EQ(r.HotKey, 1);
  EXPECT_EQ(r.DataLocation, 1);
  EXPECT_EQ(r.CommonColumnGroups, (std::array<std::int16_t, 3>{0, 1, 2}));
  EXPECT_EQ(r.PrivateColumnGroups, (std::array<std::int16_t, 3>{3, 1, 99}));
  EXPECT_EQ(r.QuickHelpOff, 0);
  EXPECT_EQ(r.EdgeLeft, 0);
  EXPECT_EQ(r.AutoMinimize, 0);
  EXPECT_EQ(r.LargeNotesFont, 1);
  EXPECT_EQ(bytes(), s.encode()); // replacements alone are not written back
}

TEST_F(SettingsFile, WindowPlaceOffTheScreenIsResetAndSaved) {
  SettingsRecord s;
  // Top 20000 is past the 10520 limit, so both coordinates reset to 0 even though left 700 is in
  // range, and the reset is written to disk.
  s.WindowTop = 20000;
  s.WindowLeft = 700;
  write(s.encode());
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  EXPECT_EQ(loaded.record.WindowTop, 0);
  EXPECT_EQ(loaded.record.WindowLeft, 0);
  const SettingsRecord onDisk = SettingsRecord::decode(bytes());
  EXPECT_EQ(onDisk.WindowTop, 0);
  EXPECT_EQ(onDisk.WindowLeft, 0);
}

TEST_F(SettingsFile, NegativeWindowPlaceIsCorrectedInMemoryOnly) {
  SettingsRecord s;
  // A negative top is raised to 0 in memory only; left 500 is kept and the file stays as written.
  s.WindowTop = -200;
  s.WindowLeft = 500;
  write(s.encode());
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  EXPECT_EQ(loaded.record.WindowTop, 0);
  EXPECT_EQ(loaded.record.WindowLeft, 500);
  EXPECT_EQ(bytes(), s.encode());
}

TEST(WindowPosition, LimitsAreAThousandTwipsFromTheFarEdges) {
  struct Case {
    int top, left;
    int wantTop, wantLeft;
    bool saved;
  };
  // At exactly 10520 and 18200 nothing changes; one twip past either limit zeroes both and asks
  // for a save, while negatives are zeroed without one.
  const Case cases[] = {
      {10520, 18200, 10520, 18200, false}, // exactly at both limits
      {10521, 0, 0, 0, true},
      {0, 18201, 0, 0, true},
      {-1, -1, 0, 0, false},
  };
  for (const Case &c : cases) {
    SettingsRecord s;
    s.WindowTop = c.top;
    s.WindowLeft = c.left;
    EXPECT_EQ(correctWindowPosition(s, kScreen), c.saved) << c.top << "," << c.left;
    EXPECT_EQ(s.WindowTop, c.wantTop);
    EXPECT_EQ(s.WindowLeft, c.wantLeft);
  }
}

TEST_F(SettingsFile, ColumnGroupsAreRememberedPerDataSet) {
  Session session;
  session.folders.privateData = folder();
  session.folders.common = folder() + "Data/";
  session.settings.DataLocation = 0;
  session.settings.CommonColumnGroups = {7, 8, 9};
  // With DataLocation 0, selectDataSet picks the private folder as the current data folder.
  session.selectDataSet();
  EXPECT_EQ(session.currentDataFolder, folder());
  session.columnGroups = {4, 5, 6};
  // The current groups go into the private slot only; the common groups on disk stay {7, 8, 9}.
  session.storeColumnGroups();
  const SettingsRecord onDisk = SettingsRecord::decode(bytes());
  EXPECT_EQ(onDisk.PrivateColumnGroups, (std::array<std::int16_t, 3>{4, 5, 6}));
  EXPECT_EQ(onDisk.CommonColumnGroups, (std::array<std::int16_t, 3>{7, 8, 9}));

  session.settings.DataLocation = 1;
  session.selectDataSet();
  EXPECT_EQ(session.currentDataFolder, folder() + "Data/");
  // Switching to the common set loads its stored groups, and switching back restores {4, 5, 6}.
  EXPECT_EQ(session.columnGroups, (ColumnGroups{7, 8, 9}));
  session.settings.DataLocation = 0;
  session.selectDataSet();
  EXPECT_EQ(session.columnGroups, (ColumnGroups{4, 5, 6}));
}

TEST_F(SettingsFile, FailedProbeForcesThePrivateDataSetAndSaves) {
  Session session;
  session.folders.privateData = folder();
  // This common folder does not exist, so the probe fails, marks a limited user and saves
  // DataLocation 0.
  session.folders.common = folder() + "missing/Data/";
  session.settings.DataLocation = 1;
  EXPECT_EQ(probeAdministrator(session), ProbeResult::MovedToPrivate);
  EXPECT_EQ(session.limitedUser, 1);
  EXPECT_EQ(SettingsRecord::decode(bytes()).DataLocation, 0);
}

TEST_F(SettingsFile, SuccessfulProbeLeavesNoFileBehind) {
  Session session;
  session.folders.privateData = folder();
  session.folders.common = folder();
  session.settings.DataLocation = 1;
  // A file already named User.txt must keep its contents through the probe.
  QFile kept(folder() + "User.txt"); // somebody's own file: never touched
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("mine");
  kept.close();
  EXPECT_EQ(probeAdministrator(session), ProbeResult::CommonUsable);
  EXPECT_EQ(session.limitedUser, 0);
  EXPECT_EQ(session.settings.DataLocation, 1);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "mine");
  // Listing hidden files too shows that the probe leaves no file of its own behind.
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"User.txt"});
}

TEST_F(SettingsFile, ColumnsThatRepeatAGroupGetTheLowestGroupNotShown) {
  struct Case {
    const char *name;
    ColumnGroups stored, loaded;
  };
  // A repeated column takes the lowest group the others do not show: in {4, 4, 7} the second
  // becomes 0; in {0, 0, 0} the second becomes 1, then the third becomes 2.
  const Case cases[] = {
      {"second repeats first", {4, 4, 7}, {4, 0, 7}},
      {"third repeats second", {0, 1, 1}, {0, 1, 2}},
      {"all three alike", {0, 0, 0}, {0, 1, 2}},
      {"distinct stay", {9, 3, 5}, {9, 3, 5}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SettingsRecord s;
    s.CommonColumnGroups = c.stored;
    s.PrivateColumnGroups = c.stored;
    write(s.encode());
    const LoadedSettings loaded = readSettings(folder(), kScreen);
    EXPECT_EQ(loaded.record.CommonColumnGroups, c.loaded);
    EXPECT_EQ(loaded.record.PrivateColumnGroups, c.loaded);
  }
}

TEST_F(SettingsFile, AShortFileKeepsItsFieldsAndTakesDefaultsForTheRestAndIsMadeWhole) {
  SettingsRecord s;
  s.WindowTop = 300;
  s.WindowLeft = 450;
  s.CommonColumnGroups = {5, 6, 7};
  s.DataLocation = 1;
  s.PrivateColumnGroups = {8, 9, 10};
  // Fourteen bytes end after the field at offset 12, so the third common group at offset 14,
  // DataLocation at offset 34 and all private groups take defaults; the file is then rewritten to
  // its full 42 bytes.
  write(s.encode().left(14)); // up to the common columns' second group
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  EXPECT_FALSE(loaded.firstRun);
  EXPECT_EQ(loaded.record.WindowTop, 300);
  EXPECT_EQ(loaded.record.CommonColumnGroups, (ColumnGroups{5, 6, 2}));
  EXPECT_EQ(loaded.record.DataLocation, 1) << "the common data set stays in use";
  EXPECT_EQ(loaded.record.PrivateColumnGroups, (ColumnGroups{0, 1, 2}));
  ASSERT_EQ(bytes().size(), 42);
  const SettingsRecord onDisk = SettingsRecord::decode(bytes());
  EXPECT_EQ(onDisk.DataLocation, 1);
  EXPECT_EQ(onDisk.CommonColumnGroups, (ColumnGroups{5, 6, 2}));
}

TEST_F(SettingsFile, TheReservedFieldIsWrittenAsZero) {
  QByteArray b = SettingsRecord{}.encode();
  // Offset 8 is the reserved field; a nonzero value there is read but written back as zero.
  qToLittleEndian<std::int16_t>(0x1234, b.data() + 8);
  write(b);
  const LoadedSettings loaded = readSettings(folder(), kScreen);
  writeSettings(folder(), loaded.record);
  EXPECT_EQ(i16At(bytes(), 8), 0);
}

namespace {

// A link, a FIFO or a folder under Dial.ini: set aside unread (what a link
// names is left as it was), told, and the defaults taken as on a first run.
TEST(SettingsPlanted, ALinkAFifoOrAFolderIsSetAsideAndTheDefaultsTaken) {
  const char *kinds[] = {"link", "fifo", "folder"};
  for (const char *kind : kinds) {
    SCOPED_TRACE(kind);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QString elsewhere = folder + "elsewhere";
    QFile other(elsewhere);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The target holds 42 bytes of 0x7f, so the final check shows it was left as it was.
    other.write(QByteArray(42, '\x7f'));
    other.close();
    const QString ini = settingsPath(folder);
    if (std::string(kind) == "link") ASSERT_TRUE(QFile::link(elsewhere, ini));
    if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    if (std::string(kind) == "folder") ASSERT_TRUE(QDir().mkdir(ini));

    const LoadedSettings loaded = readSettings(folder, QSize(19200, 14400));
    EXPECT_TRUE(loaded.firstRun);
    EXPECT_EQ(loaded.record.DataLocation, SettingsRecord{}.DataLocation);
    EXPECT_TRUE(loaded.setAsideText.contains(ini)) << loaded.setAsideText.toStdString();
    // QDir::System is needed for a FIFO to be listed; exactly one set-aside entry must exist.
    EXPECT_EQ(QDir(folder).entryList({"Dial.ini.set-aside-*"}, QDir::AllEntries | QDir::System).size(), 1);
    // After the setting aside, the defaults are saved as a regular file under the original name.
    EXPECT_TRUE(QFileInfo(ini).isFile() && !QFileInfo(ini).isSymLink()) << "the program's own file is saved";
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(42, '\x7f'));
  }
}

} // namespace
