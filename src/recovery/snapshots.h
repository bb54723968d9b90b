#pragma once
// Daily snapshots of a data set: the first time a data set is written on a
// day, a copy of its files (Groupnames.dat, the group files and the notes)
// is taken into "Snapshots/<yyyy-MM-dd>/" beside them. The record files
// are copies (record writes change them in place); a notes file, only ever
// replaced whole, gets a second name instead, which keeps the day's bytes
// and takes no time to make.
//
// A snapshot is copied into a new folder of its own name with
// ".partial-<pid>-<random>" added (a name nobody can plant beforehand) and
// renamed when whole, so a kill leaves no half snapshot under a day's name.
// The last 14 days are kept. Snapshots/ and everything in it are reached
// without following links (see data_subfolder.h): a link or another user's
// folder is never written into, swept or restored from.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace recovery {

constexpr int kSnapshotDays = 14;

QString snapshotsFolder(const QString &dataFolder);

// "2026-12-13"
QString dayName(const QDate &day);

// True for the names of a data set's files: Groupnames.dat and "Group" + N + ".*".
bool isDataSetFileName(const QString &name);

// A snapshot's name as the user gives it: a day "yyyy-MM-dd", or a day with
// the time of a snapshot taken before a restore "yyyy-MM-ddTHHmmss".
bool isSnapshotName(const QString &name);

// Takes a snapshot of the data set in `dataFolder` under `name`, unless one
// of that name exists. False when the data set has no file to keep. Failures
// (a full disk) throw DataFileError and leave no snapshot behind.
bool takeSnapshot(const QString &dataFolder, const QString &name);

// The data set's snapshots, oldest first.
QStringList listSnapshots(const QString &dataFolder);

// Lets go of every snapshot older than the last 14 days that have one.
void pruneSnapshots(const QString &dataFolder);

// Puts the files of snapshot `name` back in place of the data set's files,
// under the data set's exclusive lock, after keeping the files of `now` as
// one more snapshot ("<day>T<time>"). Every file of the snapshot is read
// first: one that is not a regular file this user can read refuses the
// whole restore with nothing changed. The text to tell the user comes back;
// `ok` is false when nothing was changed.
struct SnapshotRestore {
  bool ok = false;
  QString text;
};
SnapshotRestore restoreSnapshot(const QString &dataFolder, const QString &name, const QDateTime &now);

// Makes every first write of a day to a data set take that day's snapshot
// first. `today` gives the day; `failed` is told once a day per data set
// when the snapshot could not be taken (the write goes on all the same).
// Both are called on the thread that writes, or that takes the snapshot.
void takeDailySnapshots(std::function<QDate()> today, std::function<void(const QString &text)> failed);

// Takes today's snapshot of `dataFolder` now, as its first write of the day
// would (under the data set's lock, once a day), so that the write does not
// wait for it. Nothing happens when it was taken already, when no daily
// snapshots are set, or when the lock cannot be had: the first write then
// takes the snapshot as ever. Once `stop` is set, the snapshot gives up
// between two files, leaving no part of it behind and nothing told: the
// next write of the day takes it.
void takeDailySnapshotNow(const QString &dataFolder, const std::atomic<bool> *stop = nullptr);

// The daily check itself, for tests: takes the snapshot of `today` when it
// is due; false when it was due and failed.
bool snapshotIfDue(const QString &dataFolder, const QDate &today, QString *failure = nullptr);

} // namespace recovery
