#pragma once
// What the program keeps for its whole run besides the windows: folders,
// settings, the data set in use and the entry clipboard.

#include "store/data_file.h"
#include "store/folders.h"
#include "store/records.h"

#include <array>
#include <cstdint>
#include <optional>

using ColumnGroups = std::array<std::int16_t, 3>;

struct Session {
  Folders folders;
  SettingsRecord settings;
  bool firstRun = false;
  std::int16_t limitedUser = 0;
  QString commonDataSetBlocker;   // what the last probe found in the way, if anything
  bool commonDataSetFull = false; // the last probe found no room on its disk: a passing reason
  QString currentDataFolder;
  ColumnGroups columnGroups{0, 1, 2};
  ContactEntry entryClipboard; // a name of 60 spaces: nothing to paste
  int captionHeight = 0;       // twips, measured at start-up

  // False, the settings kept in memory, when Dial.ini cannot be written.
  bool saveSettings() const;
  // The same for a window that tells its user: the failure, if any.
  std::optional<DataFileError> saveSettingsOrFailure() const;
  // When the modes of a shared data set's files are mended: as it is
  // selected, or by the caller later (the start, whose window need not
  // wait for a look at every file).
  enum class ModeMending { Now, Later };
  // Makes the data set named by DataLocation current (its folder and its
  // remembered column groups). Loading the columns is the window's part.
  void selectDataSet(ModeMending mending = ModeMending::Now);
  // Gives the group the rights to the common data set's files this user
  // owns (files copied in keep the modes they had); nothing for the private set.
  void mendDataSetModes() const;
  // The folder of the data set DataLocation names.
  QString dataFolderNamed() const;
  // Remembers the shown groups for the data set in use, and saves.
  void storeColumnGroups();
};

// Tests whether the user may create, write and delete a file in `folder`,
// with a uniquely named file of its own: no existing file is touched.
bool probeWritableFolder(const QString &folder);
// The same, with why it failed: 0 when it did not, else the error number.
int probeFolderError(const QString &folder);
// A full disk or a quota used up: a reason that passes once space is freed,
// and no missing right.
bool isPassingWriteError(int error);

// Tests the common data set where it lives: its folder, and every record
// file in it, must be writable. A disk with no room left does not fail it:
// the rights are there, and the saves that meet the full disk say so.
bool probeCommonDataSet(const QString &commonFolder);
// What stops this user from writing the common data set: the folder, or
// the first record file they may not write; empty when nothing does.
QString commonDataSetBlocker(const QString &commonFolder);

enum class ProbeResult { CommonUsable, CommonFull, PrivateOnly, MovedToPrivate };

// Prepares the common data set's folder, then sets limitedUser; a user who
// fails the probe is moved to the private data set, and that is saved.
// CommonFull: the rights are there but the disk has no room; the user's
// choice is kept (and not saved again) and the user is told
// (commonDataSetFullMessage) when the common data set is in use.
// MovedToPrivate: the common data set was in use and is not any more, which
// the user is told (movedToPrivateMessage) instead of the program ending.
ProbeResult probeAdministrator(Session &session);
QString commonDataSetFullMessage(const QString &commonFolder);
// `blocker` as the probe found it (Session::commonDataSetBlocker).
QString movedToPrivateMessage(const QString &commonFolder, const QString &blocker);
// Said by a start without the window, which does nothing rather than write
// a data set its user did not ask for.
QString commonDataSetRefusedMessage(const QString &commonFolder, const QString &blocker);
// What stands in the way, and what the user can do about it.
QString blockerText(const QString &commonFolder, const QString &blocker);
// Said of a link, a pipe, a socket or a folder that stands under the name of
// one of the common data set's files; `error` as DataFileError gives it
// (ELOOP, EISDIR, EINVAL).
QString plantedInCommonFolderText(const QString &path, int error);
