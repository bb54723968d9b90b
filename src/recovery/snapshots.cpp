#include "recovery/snapshots.h"

#include "recovery/background_sync.h"
#include "recovery/data_subfolder.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/save_failure.h"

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
#include <set>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {
namespace {

QStringList dataSetFileNames(const QString &folder) {
  QStringList names;
  for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (isDataSetFileName(name)) names.append(name);
  return names;
}

void writeNewFile(const QString &path, const QByteArray &bytes, FileSharing sharing) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, dataFileMode(sharing));
  if (fd < 0) throw DataFileError(path, errno);
  // The data set's modes whatever the umask, and a shared set's group.
  (void)::fchmod(fd, dataFileMode(sharing));
  if (sharing == FileSharing::Shared) giveFolderGroup(fd, QFileInfo(path).absolutePath());
  qint64 done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    done += n;
  }
  ::close(fd);
  if (error != 0) throw DataFileError(path, error);
}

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

QString nativeFolder(const QString &path) {
  QString folder = path;
  if (folder.endsWith('/')) folder.chop(1);
  return folder;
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
  const QString folder = snapshotsFolder(dataFolder);
  if (QFileInfo(nativeFolder(folder + name)).isDir()) return true;
  const QStringList names = dataSetFileNames(dataFolder);
  if (names.isEmpty()) return false;
  makeDataSubfolder(dataFolder, folder);
  const QString partial = folder + name + QStringLiteral(".partial-%1/").arg(qint64(::getpid()));
  removeFolderTree(partial); // a leftover of this pid, from a run long gone
  makeDataSubfolder(dataFolder, partial);
  const FileSharing sharing = sharingOfFolder(dataFolder);
  QStringList written;
  try {
    for (const QString &file : names) {
      if (snapshotStopAsked()) throw DataFileError(partial, ECANCELED);
      std::optional<QByteArray> bytes;
      try {
        bytes = readDataFileIfPresent(dataFolder + file);
      } catch (const DataFileError &e) {
        if (e.error == ELOOP || e.error == EINVAL || e.error == EACCES) continue; // no data file: nothing of the user's to keep
        throw;
      }
      if (bytes) {
        writeNewFile(partial + file, *bytes, sharing);
        written.append(folder + name + '/' + file);
      }
    }
    if (::rename(QFile::encodeName(nativeFolder(partial)).constData(),
                 QFile::encodeName(folder + name).constData()) != 0)
      throw DataFileError(folder + name, errno);
  } catch (const DataFileError &) {
    removeFolderTree(partial);
    throw;
  }
  // Forcing thousands of notes files to the disk one by one takes seconds:
  // the write that asked for the snapshot does not wait for it. A kill
  // leaves the snapshot whole as it is; only a power cut in the next moments
  // could cost it, never the data set.
  syncInBackground(written << folder + name << folder);
  return true;
}

QStringList listSnapshots(const QString &dataFolder) {
  QStringList names;
  for (const QString &name :
       QDir(snapshotsFolder(dataFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
    if (isSnapshotName(name)) names.append(name);
  std::sort(names.begin(), names.end());
  return names;
}

void pruneSnapshots(const QString &dataFolder) {
  const QStringList names = listSnapshots(dataFolder);
  std::set<QString> days;
  for (const QString &name : names) days.insert(name.left(10));
  while (days.size() > std::size_t(kSnapshotDays)) days.erase(days.begin());
  for (const QString &name : names)
    if (!days.count(name.left(10))) removeFolderTree(snapshotsFolder(dataFolder) + name);
  // Snapshots cut short by a kill.
  for (const QString &name :
       QDir(snapshotsFolder(dataFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    static const QRegularExpression partial(QStringLiteral("\\.partial-([0-9]+)$"));
    const QRegularExpressionMatch m = partial.match(name);
    if (m.hasMatch() && m.captured(1).toLongLong() != qint64(::getpid()) &&
        ::kill(pid_t(m.captured(1).toLongLong()), 0) != 0 && errno == ESRCH)
      removeFolderTree(snapshotsFolder(dataFolder) + name);
  }
}

SnapshotRestore restoreSnapshot(const QString &dataFolder, const QString &name, const QDateTime &now) {
  if (!isSnapshotName(name))
    return {false, QStringLiteral("\"%1\" is not a snapshot's name: give its day as yyyy-mm-dd.").arg(name)};
  const QString from = snapshotsFolder(dataFolder) + name + '/';
  // Neither the snapshots' folder nor the day's may be a link to files from elsewhere.
  struct stat parent{}, st{};
  if (::lstat(QFile::encodeName(nativeFolder(snapshotsFolder(dataFolder))).constData(), &parent) != 0 ||
      !S_ISDIR(parent.st_mode) || ::lstat(QFile::encodeName(nativeFolder(from)).constData(), &st) != 0 ||
      !S_ISDIR(st.st_mode)) {
    const QStringList known = listSnapshots(dataFolder);
    return {false, QStringLiteral("There is no snapshot of %1 in %2.%3")
                       .arg(name, snapshotsFolder(dataFolder),
                            known.isEmpty() ? QStringLiteral(" There are none yet.")
                                            : QStringLiteral(" There are: ") + known.join(QStringLiteral(", ")) + '.')};
  }
  const QString before = dayName(now.date()) + now.toString(QStringLiteral("'T'HHmmss"));
  try {
    DataSetLock lock(dataFolder, LockMode::Exclusive);
    takeSnapshot(dataFolder, before);
    QStringList names = dataSetFileNames(from);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return fileOrder(a) < fileOrder(b); });
    const FileSharing sharing = sharingOfFolder(dataFolder);
    // Every file of the day is read before the first is put back: one that
    // cannot be read (a link, a FIFO) stops the restore with nothing changed.
    std::vector<std::pair<QString, QByteArray>> day;
    for (const QString &file : names)
      if (std::optional<QByteArray> bytes = readDataFileIfPresent(from + file)) day.emplace_back(file, std::move(*bytes));
    for (const auto &[file, bytes] : day)
      replaceFileAtomically(dataFolder + file, bytes, sharing, {}, FolderSync::ByCaller, FileSync::ByCaller);
    // Files the day did not have: group files first, so no contact is left
    // without its notes.
    QStringList extra;
    for (const QString &file : dataSetFileNames(dataFolder))
      if (!names.contains(file)) extra.append(file);
    std::sort(extra.begin(), extra.end(), [](const QString &a, const QString &b) { return fileOrder(a) > fileOrder(b); });
    for (const QString &file : extra) deleteDataFile(dataFolder + file);
    // Every file put back, forced to the disk in one go, the renames after.
    syncFileSystemOf(dataFolder);
    syncFolder(dataFolder);
  } catch (const DataFileError &e) {
    return {false, saveFailureMessage(e, QStringLiteral("The snapshot was not restored completely; the files as they "
                                                        "were before are kept in the snapshot %1.")
                                             .arg(before))};
  }
  pruneSnapshots(dataFolder);
  return {true, QStringLiteral("The files of %1 are back. The files as they were before are kept in the snapshot %2.")
                    .arg(name, before)};
}

bool snapshotIfDue(const QString &dataFolder, const QDate &today, QString *failure) {
  const QString name = dayName(today);
  try {
    if (takeSnapshot(dataFolder, name)) pruneSnapshots(dataFolder);
  } catch (const DataFileError &e) {
    if (failure)
      *failure = saveFailureMessage(e, QStringLiteral("Today's snapshot of the contacts in %1 was not taken; your "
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
