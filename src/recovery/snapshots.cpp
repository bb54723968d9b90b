#include "recovery/snapshots.h"

#include "recovery/background_sync.h"
#include "recovery/data_subfolder.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/save_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace recovery {
namespace {

// Every entry under a data set file's name, whatever it is: a folder or a
// link under such a name is not passed over unseen.
QStringList dataSetFileNames(const DataSubfolder &folder) {
  QStringList names;
  for (const QString &name : folder.names())
    if (isDataSetFileName(name)) names.append(name);
  return names;
}

const QString kSnapshotsName = QStringLiteral("Snapshots");

// Notes go before the group files that name them, the names last.
int fileOrder(const QString &name) {
  if (name == QStringLiteral("Groupnames.dat")) return 2;
  return name.endsWith(QStringLiteral(".dat")) ? 1 : 0;
}

void syncFileSystemOf(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

// Set while this thread takes a snapshot that the program's end may cut short.
thread_local const std::atomic<bool> *snapshotStop = nullptr;

bool snapshotStopAsked() { return snapshotStop && snapshotStop->load(); }

// The mark of a snapshot's folder being copied: "<name>.partial-<pid>-<random>".
const QString kPartialMark = QStringLiteral(".partial-");

// Notes files are only ever replaced whole (a new file and a rename), so a
// second name for one keeps the day's bytes whatever is saved later, and
// costs no copy. The record files are written in place and are copied.
bool isReplacedWholeOnly(const QString &name) { return !name.endsWith(QStringLiteral(".dat")); }

QStringList snapshotNames(const DataSubfolder &snapshots) {
  QStringList names;
  for (const QString &name : snapshots.names())
    if (isSnapshotName(name) && snapshots.holdsFolder(name)) names.append(name);
  std::sort(names.begin(), names.end());
  return names;
}

// The newest snapshot but `name`, whose names for unchanged notes files a
// new snapshot shares.
std::optional<DataSubfolder> latestSnapshotBefore(const DataSubfolder &snapshots, const QString &name) {
  QStringList names = snapshotNames(snapshots);
  names.removeAll(name);
  if (names.isEmpty()) return std::nullopt;
  try {
    return snapshots.open(names.last());
  } catch (const DataFileError &) {
    return std::nullopt;
  }
}

// Snapshots this user's killed copies left half made: "<name>.partial-<pid>-…"
// of a process that no longer runs. Another user's are theirs to clear.
void removeDeadPartials(const DataSubfolder &snapshots) {
  static const QRegularExpression partial(QStringLiteral("\\.partial-([0-9]+)(-[a-z0-9]+)?$"));
  for (const QString &name : snapshots.names()) {
    const QRegularExpressionMatch m = partial.match(name);
    if (!m.hasMatch() || !snapshots.holdsFolder(name) || m.captured(1).toLongLong() == qint64(::getpid())) continue;
    if (::kill(pid_t(m.captured(1).toLongLong()), 0) == 0 || errno != ESRCH) continue;
    const std::optional<struct stat> seen = snapshots.entry(name);
    if (seen && seen->st_uid == ::geteuid()) snapshots.removeTree(name);
  }
}

// A file with a name outside the data set could be written in place through
// that name, which would change the snapshot too: it is copied. The names
// the snapshots before gave it are the program's own.
bool mayShareInode(const struct stat &seen, const QString &name, const std::optional<DataSubfolder> &previous) {
  if (seen.st_nlink == 1) return true;
  if (!previous) return false;
  const std::optional<struct stat> kept = previous->entry(name);
  return kept && S_ISREG(kept->st_mode) && kept->st_dev == seen.st_dev && kept->st_ino == seen.st_ino;
}

} // namespace

QString snapshotsFolder(const QString &dataFolder) { return dataFolder + QStringLiteral("Snapshots/"); }

QString dayName(const QDate &day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

bool isDataSetFileName(const QString &name) {
  static const QRegularExpression pattern(QStringLiteral("^(Groupnames\\.dat|Group[0-9]+\\..+)$"));
  return pattern.match(name).hasMatch() && !isPendingFileName(name);
}

bool isSnapshotName(const QString &name) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{4}-[0-9]{2}-[0-9]{2})(T[0-9]{6})?$"));
  const QRegularExpressionMatch m = pattern.match(name);
  return m.hasMatch() && QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd")).isValid();
}

bool takeSnapshot(const QString &dataFolder, const QString &name) {
  std::optional<DataSubfolder> opened;
  try {
    opened.emplace(DataSubfolder::dataFolder(dataFolder));
  } catch (const DataFileError &e) {
    if (e.error == ENOENT) return false; // no data set yet: nothing to keep
    throw;
  }
  const DataSubfolder &data = *opened;
  if (const std::optional<DataSubfolder> snapshots = data.open(kSnapshotsName))
    if (const std::optional<struct stat> there = snapshots->entry(name)) {
      if (S_ISDIR(there->st_mode)) return true;
      throw DataFileError(snapshots->path() + name, S_ISLNK(there->st_mode) ? ELOOP : ENOTDIR);
    }
  const QStringList names = dataSetFileNames(data);
  if (names.isEmpty()) return false;
  const DataSubfolder snapshots = data.make(kSnapshotsName);
  removeDeadPartials(snapshots); // what this user's killed snapshot left
  // A name nobody can make beforehand: a link planted under any name that
  // could be guessed is never written into or emptied.
  QString partialName;
  const DataSubfolder partial =
      snapshots.makeUnique(name + kPartialMark + QString::number(qint64(::getpid())) + '-', partialName);
  const std::optional<DataSubfolder> previous = latestSnapshotBefore(snapshots, name);
  QStringList written;
  try {
    for (const QString &file : names) {
      if (snapshotStopAsked()) throw DataFileError(partial.path(), ECANCELED);
      const std::optional<struct stat> seen = data.entry(file);
      if (!seen || !S_ISREG(seen->st_mode)) continue; // no data file: nothing of the user's to keep
      if (isReplacedWholeOnly(file) && mayShareInode(*seen, file, previous) && partial.linkFileFrom(data, file, *seen))
        continue;
      if (partial.copyFileFrom(data, file)) written.append(snapshots.path() + name + '/' + file);
    }
    if (::renameat2(snapshots.fd(), QFile::encodeName(partialName).constData(), snapshots.fd(),
                    QFile::encodeName(name).constData(), RENAME_NOREPLACE) != 0) {
      const int error = errno;
      snapshots.removeTree(partialName);
      if (error == EEXIST && snapshots.holdsFolder(name)) return true; // another copy took it meanwhile
      throw DataFileError(snapshots.path() + name, error);
    }
  } catch (const DataFileError &) {
    snapshots.removeTree(partialName);
    throw;
  }
  // Forcing a hundred copied files to the disk one by one takes a while:
  // the write that asked for the snapshot does not wait for it. A kill
  // leaves the snapshot whole as it is; only a power cut in the next moments
  // could cost it, never the data set.
  syncInBackground(written << snapshots.path() + name << snapshots.path());
  return true;
}

namespace {

std::optional<DataSubfolder> openSnapshots(const QString &dataFolder) {
  try {
    return DataSubfolder::dataFolder(dataFolder).open(kSnapshotsName);
  } catch (const DataFileError &) {
    return std::nullopt; // not the data set's: never walked
  }
}

} // namespace

QStringList listSnapshots(const QString &dataFolder) {
  const std::optional<DataSubfolder> snapshots = openSnapshots(dataFolder);
  return snapshots ? snapshotNames(*snapshots) : QStringList();
}

void pruneSnapshots(const QString &dataFolder) {
  const std::optional<DataSubfolder> snapshots = openSnapshots(dataFolder);
  if (!snapshots) return;
  const QStringList names = snapshotNames(*snapshots);
  std::set<QString> days;
  for (const QString &name : names) days.insert(name.left(10));
  while (days.size() > std::size_t(kSnapshotDays)) days.erase(days.begin());
  for (const QString &name : names)
    if (!days.count(name.left(10))) snapshots->removeTree(name);
  removeDeadPartials(*snapshots);
}

SnapshotRestore restoreSnapshot(const QString &dataFolder, const QString &name, const QDateTime &now) {
  if (!isSnapshotName(name))
    return {false,
            QCoreApplication::translate("Snapshots", "\"%1\" is not a snapshot's name: give its day as yyyy-mm-dd.")
                .arg(name)};
  // Neither the snapshots' folder nor the day's may be a link to files from
  // elsewhere, nor a folder of someone outside the data set.
  std::optional<DataSubfolder> day;
  try {
    if (std::optional<DataSubfolder> snapshots = openSnapshots(dataFolder)) day = snapshots->open(name);
  } catch (const DataFileError &) {
  }
  if (!day) {
    const QStringList known = listSnapshots(dataFolder);
    return {false, QCoreApplication::translate("Snapshots", "There is no snapshot of %1 in %2.%3")
                       .arg(name, snapshotsFolder(dataFolder),
                            known.isEmpty() ? QCoreApplication::translate("Snapshots", " There are none yet.")
                                            : QCoreApplication::translate("Snapshots", " There are: %1.")
                                                  .arg(known.join(QStringLiteral(", "))))};
  }
  const QString before = dayName(now.date()) + now.toString(QStringLiteral("'T'HHmmss"));
  std::optional<DataSetLock> lock;
  std::vector<std::pair<QString, QByteArray>> files;
  QStringList names;
  try {
    lock.emplace(dataFolder, LockMode::Exclusive);
    names = dataSetFileNames(*day);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return fileOrder(a) < fileOrder(b); });
    // Every file of the day is read before anything changes: one that is
    // not a regular file this user can read (a folder, a link, a FIFO)
    // stops the whole restore with nothing changed.
    for (const QString &file : names) {
      try {
        std::optional<QByteArray> bytes = day->readFile(file);
        if (!bytes) throw DataFileError(day->path() + file, ENOENT);
        files.emplace_back(file, std::move(*bytes));
      } catch (const DataFileError &e) {
        return {false, QCoreApplication::translate(
                           "Snapshots", "The snapshot %1 was not restored: its file %2 cannot be used (%3). Nothing "
                                        "was changed.")
                           .arg(name, e.path, dataFileRefusalText(e.error))};
      }
    }
  } catch (const DataFileError &e) {
    return {false, saveFailureMessage(e, QCoreApplication::translate(
                                             "Snapshots", "The snapshot %1 was not restored; nothing was changed.")
                                             .arg(name))};
  }
  try {
    takeSnapshot(dataFolder, before);
    const FileSharing sharing = sharingOfFolder(dataFolder);
    for (const auto &[file, bytes] : files)
      replaceFileAtomically(dataFolder + file, bytes, sharing, {}, FolderSync::ByCaller, FileSync::ByCaller);
    // Files the day did not have: group files first, so no contact is left
    // without its notes.
    QStringList extra;
    for (const QString &file : dataSetFileNames(DataSubfolder::dataFolder(dataFolder)))
      if (!names.contains(file)) extra.append(file);
    std::sort(extra.begin(), extra.end(),
              [](const QString &a, const QString &b) { return fileOrder(a) > fileOrder(b); });
    for (const QString &file : extra) deleteDataFile(dataFolder + file);
    // Every file put back, forced to the disk in one go, the renames after.
    syncFileSystemOf(dataFolder);
    syncFolder(dataFolder);
  } catch (const DataFileError &e) {
    return {false, saveFailureMessage(e, QCoreApplication::translate(
                                             "Snapshots", "The snapshot was not restored completely; the files as they "
                                                          "were before are kept in the snapshot %1.")
                                             .arg(before))};
  }
  lock.reset();
  pruneSnapshots(dataFolder);
  return {true, QCoreApplication::translate(
                    "Snapshots", "The files of %1 are back. The files as they were before are kept in the snapshot %2.")
                    .arg(name, before)};
}

bool snapshotIfDue(const QString &dataFolder, const QDate &today, QString *failure) {
  const QString name = dayName(today);
  try {
    if (takeSnapshot(dataFolder, name)) pruneSnapshots(dataFolder);
  } catch (const DataFileError &e) {
    if (failure)
      *failure = saveFailureMessage(
          e, QCoreApplication::translate("Snapshots", "Today's snapshot of the contacts in %1 was not taken; your "
                                                      "changes are saved as always.")
                 .arg(dataFolder));
    return false;
  }
  return true;
}

void takeDailySnapshots(std::function<QDate()> today, std::function<void(const QString &text)> failed) {
  if (!today) {
    DataSetLock::setFirstWriteOfDay({});
    return;
  }
  // The day each data set had its snapshot, for the threads that write.
  struct Done {
    std::mutex mutex;
    std::map<QString, QDate> days;
  };
  auto done = std::make_shared<Done>();
  DataSetLock::setFirstWriteOfDay(
      [today, done](const QString &folder) {
        const QDate day = today();
        const std::lock_guard guard(done->mutex);
        return done->days[folder] != day;
      },
      [today, failed, done](const QString &folder) {
        const QDate day = today();
        {
          const std::lock_guard guard(done->mutex);
          done->days[folder] = day; // once a day, whatever happens: one message at most
        }
        QString failure;
        if (snapshotIfDue(folder, day, &failure)) return;
        if (snapshotStopAsked()) {
          // Cut short as the program ends: a later write still takes it.
          const std::lock_guard guard(done->mutex);
          done->days.erase(folder);
          return;
        }
        if (failed) failed(failure);
      });
}

void takeDailySnapshotNow(const QString &dataFolder, const std::atomic<bool> *stop) {
  snapshotStop = stop;
  try {
    DataSetLock lock(dataFolder, LockMode::Shared); // the first hold of the day takes the snapshot
  } catch (const DataFileError &) {
  }
  snapshotStop = nullptr;
}

} // namespace recovery
