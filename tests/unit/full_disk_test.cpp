// A disk that fills up: the program reports and goes on, leaves no empty or
// cut-short file behind, and keeps what it cannot save where it can.

#include "store/ansi_text.h"
#include "store/column_loader.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/session.h"
#include "store/settings.h"
#include "store/unsaved_contact.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Each test gets its own SmallDisk. SetUp runs before every test body and skips it when that disk
// is not mounted, so the steps below only ever run against a real small tmpfs.
class FullDisk : public ::testing::Test {
protected:
  SmallDisk disk;
  void SetUp() override {
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
  }
};

} // namespace

// The disk is filled before any settings exist. readSettings must not throw; it must report a
// first run on defaults, with DataLocation 1, and leave behind neither a settings file nor any
// other stray entry.
TEST_F(FullDisk, AFirstStartRunsOnDefaultsAndLeavesNoEmptySettingsFile) {
  disk.fill();
  LoadedSettings loaded;
  ASSERT_NO_THROW(loaded = readSettings(disk.folder(), QSize(20000, 20000)));
  EXPECT_TRUE(loaded.firstRun);
  EXPECT_EQ(loaded.record.DataLocation, 1);
  EXPECT_FALSE(QFileInfo::exists(settingsPath(disk.folder())));
  // Hidden is included so that a leftover dot-file would also show up. Only the .filler entry is
  // excused.
  QStringList left = QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden);
  left.removeAll(".filler");
  EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();

  // With room again the next start writes the file.
  disk.empty();
  // After empty(), the same call now writes the settings file at exactly SettingsRecord::kSize
  // bytes.
  readSettings(disk.folder(), QSize(20000, 20000));
  EXPECT_EQ(QFileInfo(settingsPath(disk.folder())).size(), SettingsRecord::kSize);
}

// HotKey 7 is saved while there is room and 9 is tried after fill(). The failed save must throw
// DataFileError, and reading afterwards must still give 7, not a damaged record.
TEST_F(FullDisk, SavedSettingsStayWholeWhenTheDiskIsFull) {
  SettingsRecord before;
  before.HotKey = 7;
  writeSettings(disk.folder(), before);
  disk.fill();
  SettingsRecord after = before;
  after.HotKey = 9;
  EXPECT_THROW(writeSettings(disk.folder(), after), DataFileError);
  EXPECT_EQ(readSettings(disk.folder(), QSize(20000, 20000)).record.HotKey, 7);
}

TEST_F(FullDisk, ANeverUsedGroupIsShownBlankAndLeftEmptyForLater) {
  writeContact(disk.folder(), 0, 3, [] {
    ContactRecord r = blankContactRecord();
    r.main.name = ansi::padded("Ann");
    return r;
  }());
  {
    // The names file gets kGroupCount blank records while there is still room, so that after
    // fill() only the group files are left to create.
    QByteArray blank;
    for (int g = 0; g < kGroupCount; ++g) blank.append(blankGroupNameRecord().encode());
    DataFile names = openDataFile(groupNamesPath(disk.folder()));
    names.write(0, blank);
  }
  disk.fill();
  std::optional<DataFileError> failure;
  std::array<ColumnView, 3> columns;
  // failure is an out-parameter. The read returns all three columns and records the ENOSPC there
  // instead of throwing.
  ASSERT_NO_THROW(columns = readColumns(disk.folder(), {0, 1, 2}, &failure));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOSPC);
  EXPECT_EQ(columns[0].rows[3].caption, "Ann");
  for (const int group : {1, 2}) {
    // A group whose file could not be filled is left at zero bytes, never a partial length, and
    // its rows read as blank captions.
    EXPECT_EQ(QFileInfo(groupFilePath(disk.folder(), group)).size(), 0) << "never a cut-short file";
    EXPECT_EQ(columns[group].rows[0].caption, "");
  }

  // With room again, the next read reports no failure and grows group 2 to its full
  // kGroupFileSize.
  disk.empty();
  failure.reset();
  readColumns(disk.folder(), {0, 1, 2}, &failure);
  EXPECT_FALSE(failure.has_value());
  EXPECT_EQ(QFileInfo(groupFilePath(disk.folder(), 2)).size(), kGroupFileSize);
}

TEST_F(FullDisk, UnsavedTextIsKeptAsideAndOfferedOnceAtTheNextStart) {
  const UnsavedContact typed{"Ann", "555 0101", "ann@example.org", "line one\nline two"};
  disk.fill();
  // With no room, keepUnsavedContact returns false and creates no file.
  EXPECT_FALSE(keepUnsavedContact(disk.folder(), typed)) << "no room: it goes to stderr";
  EXPECT_FALSE(QFileInfo::exists(unsavedContactPath(disk.folder())));
  disk.empty();

  ASSERT_TRUE(keepUnsavedContact(disk.folder(), typed));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(unsavedContactPath(disk.folder())).constData(), &st), 0);
  // Only the permission bits are compared; 0600 gives group and others no access to the kept text.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::optional<KeptContact> kept = takeUnsavedContact(disk.folder());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->text, unsavedContactText(typed));
  for (const char *part : {"Ann", "555 0101", "ann@example.org", "line one\nline two"})
    EXPECT_TRUE(kept->text.contains(QString::fromUtf8(part))) << part;
  EXPECT_TRUE(QFileInfo::exists(kept->path)) << "kept for the user";
  // The file stays at kept->path, yet a second take returns nothing.
  EXPECT_FALSE(takeUnsavedContact(disk.folder()).has_value()) << "offered once";
}

// This is a plain TEST, so it runs without root. ::link gives the settings file a second name on
// the same inode. If writeSettings overwrote the bytes in place, the backup would read HotKey 9.
// Reading the default encoding through it shows that the name was replaced by a new file.
TEST(SettingsSave, ReplacesTheFileWholeNeverWritesInPlace) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  writeSettings(folder, SettingsRecord{});
  // A second name for the file (a backup made with ln) keeps what it held.
  const QString backup = folder + "Dial.ini.bak";
  ASSERT_EQ(::link(QFile::encodeName(settingsPath(folder)).constData(), QFile::encodeName(backup).constData()), 0);
  SettingsRecord changed;
  changed.HotKey = 9;
  writeSettings(folder, changed);
  EXPECT_EQ(readSettings(folder, QSize(20000, 20000)).record.HotKey, 9);
  QFile f(backup);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), SettingsRecord{}.encode());
}

// The private settings live in a temporary folder and the common folder is on the small disk. A
// full common disk must give CommonFull without touching DataLocation, limitedUser or the saved
// file. Once it is emptied, the probe gives CommonUsable and clears commonDataSetFull.
TEST_F(FullDisk, AFullCommonDiskIsNoMissingRightAndKeepsTheSavedChoice) {
  QTemporaryDir home;
  Session session;
  session.folders.privateData = home.path() + "/";
  session.folders.common = disk.folder();
  session.settings.DataLocation = 1;
  writeSettings(session.folders.privateData, session.settings);
  disk.fill();

  EXPECT_EQ(probeAdministrator(session), ProbeResult::CommonFull);
  EXPECT_EQ(session.settings.DataLocation, 1);
  EXPECT_EQ(session.limitedUser, 0);
  EXPECT_EQ(readSettings(session.folders.privateData, QSize(20000, 20000)).record.DataLocation, 1)
      << "the choice saved was changed for a disk that was full for a while";
  EXPECT_TRUE(commonDataSetFullMessage(session.folders.common).contains("is full"));
  EXPECT_TRUE(probeCommonDataSet(session.folders.common)) << "a command-line import would go to the private set";

  // Room again: nothing to tell.
  disk.empty();
  EXPECT_EQ(probeAdministrator(session), ProbeResult::CommonUsable);
  EXPECT_FALSE(session.commonDataSetFull);
}
