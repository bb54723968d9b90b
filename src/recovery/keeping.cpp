#include "recovery/keeping.h"

#include "platform/user_info.h"
#include "recovery/background_sync.h"
#include "recovery/data_subfolder.h"
#include "recovery/undo_list.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {
namespace {

const QString kIndexName = QStringLiteral("kept");

void step(const KeepSteps &between) {
  if (between) between();
}

QString stepFolder(const QString &dataFolder, const QString &id) { return deletedFolder(dataFolder) + id + '/'; }

const QString kDeletedName = QStringLiteral("Deleted");

// Deleted/ of the data set, when there is one. A link or a folder that is
// not the data set's in its place is never walked: it throws DataFileError.
std::optional<DataSubfolder> openDeleted(const QString &dataFolder) {
  return DataSubfolder::dataFolder(dataFolder).open(kDeletedName);
}

// A step's folder, when it is one (a link among the steps is passed over).
std::optional<DataSubfolder> openStep(const QString &dataFolder, const QString &id) {
  try {
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.'))) return std::nullopt;
    const std::optional<DataSubfolder> deleted = openDeleted(dataFolder);
    if (!deleted) return std::nullopt;
    return deleted->open(id);
  } catch (const DataFileError &) {
    return std::nullopt;
  }
}

// Ids sort by the time they were made: "yyyyMMdd-HHmmss-zzz-<pid>-<n>".
DataSubfolder newStepFolder(const DataSubfolder &deleted, QString &id) {
  static int made = 0;
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  for (int attempt = 0; attempt < 1000; ++attempt) {
    id = QStringLiteral("%1-%2-%3").arg(stamp).arg(qint64(::getpid())).arg(++made);
    if (deleted.entry(id)) continue;
    return deleted.make(id);
  }
  throw DataFileError(deleted.path(), EEXIST);
}

// The notes go into the step's folder as a second name of the same file
// where the file system allows it: a notes file is only ever replaced whole
// (a new file under the old name), never changed in place, so the kept name
// goes on holding the notes as they were, at no cost for large notes.
bool keepNotes(const QString &notesPath, const DataSubfolder &step, const QString &keptName) {
  const QByteArray from = QFile::encodeName(notesPath);
  struct stat st{};
  if (::lstat(from.constData(), &st) != 0) {
    if (errno == ENOENT) return false;
    throw DataFileError(notesPath, errno);
  }
  // A link, a FIFO or a device under a notes name holds no notes.
  if (!S_ISREG(st.st_mode)) return false;
  if (step.linkIn(notesPath, keptName)) return true;
  const std::optional<QByteArray> bytes = readDataFileIfPresent(notesPath);
  if (!bytes) return false;
  step.replaceFile(keptName, *bytes);
  return true;
}

// Pruning reads every step's head; it is done now and then, not on every delete.
void pruneNowAndThen(const QString &dataFolder, const QString &spare) {
  static std::map<QString, QDateTime> last;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QDateTime &when = last[dataFolder];
  if (when.isValid() && when.secsTo(now) < 60) return;
  when = now;
  pruneKept(dataFolder, now, spare);
}

// A look-up in the user database, made once for the user the process runs as.
QString userName() {
  static uid_t cachedFor = uid_t(-1);
  static QString name;
  if (cachedFor != ::geteuid()) {
    cachedFor = ::geteuid();
    name = platform::loginName();
  }
  return name;
}

} // namespace

QString deletedFolder(const QString &dataFolder) { return dataFolder + QStringLiteral("Deleted/"); }

QString keptNotesPath(const QString &dataFolder, const QString &id, int number) {
  return stepFolder(dataFolder, id) + QStringLiteral("%1.notes").arg(number);
}

std::optional<QString> keepContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                                    const KeepSteps &between) {
  std::map<int, std::optional<DataFile>> groupFiles;
  std::optional<DataFile> names;
  bool namesOpened = false;
  KeptAction action;
  action.why = why;
  action.when = QDateTime::currentDateTimeUtc();
  action.user = userName();
  const QByteArray blank = BlankContactRecord().encode();
  // Only the records asked for are read: a drop on the Trash reads one.
  for (const SlotToKeep &s : places) {
    auto found = groupFiles.find(s.group);
    if (found == groupFiles.end())
      found = groupFiles.emplace(s.group, openDataFileForReading(groupFilePath(dataFolder, s.group))).first;
    if (!found->second) continue; // no group file: nothing in its rows
    QByteArray record = found->second->read(qint64(s.slot) * ContactRecord::kSize, ContactRecord::kSize);
    if (shownContactName(ContactRecord::decode(record)).isEmpty()) continue;
    if (!namesOpened) {
      if (std::optional<DataFile> file = openDataFileForReading(groupNamesPath(dataFolder)))
        names.emplace(std::move(*file));
      namesOpened = true;
    }
    KeptContact c;
    c.number = int(action.contacts.size());
    c.group = s.group;
    c.slot = s.slot;
    c.groupName = names ? names->read(qint64(s.group) * GroupNameRecord::kSize, GroupNameRecord::kSize)
                        : BlankGroupNameRecord().encode();
    c.record = std::move(record);
    c.left = s.left.value_or(blank);
    action.contacts.push_back(std::move(c));
  }
  groupFiles.clear();
  names.reset();
  if (action.contacts.empty()) return std::nullopt;

  const DataSubfolder deleted = DataSubfolder::dataFolder(dataFolder).make(kDeletedName);
  const DataSubfolder folder = newStepFolder(deleted, action.id);
  QStringList toSync;
  try {
    step(between);
    for (KeptContact &c : action.contacts) {
      const QString keptName = QStringLiteral("%1.notes").arg(c.number);
      c.hasNotes = keepNotes(notesFilePath(dataFolder, c.group, c.slot), folder, keptName);
      if (c.hasNotes) toSync.append(folder.path() + keptName);
      step(between);
    }
    folder.replaceFile(kIndexName, encodeIndex(action), [&] { step(between); });
  } catch (const DataFileError &) {
    deleted.removeTree(action.id);
    throw;
  }
  // The index, then the names made in the step's folder and in Deleted/.
  syncInBackground(toSync << folder.path() + kIndexName << folder.path() << deleted.path());
  rememberStep(dataFolder, action.id);
  pruneNowAndThen(dataFolder, action.id);
  return action.id;
}

std::optional<KeptAction> readKept(const QString &dataFolder, const QString &id) {
  try {
    const std::optional<DataSubfolder> folder = openStep(dataFolder, id);
    if (!folder) return std::nullopt;
    const std::optional<QByteArray> bytes = folder->readFile(kIndexName);
    if (!bytes) return std::nullopt;
    return decodeIndex(*bytes, id);
  } catch (const DataFileError &) {
    return std::nullopt;
  }
}

std::optional<QByteArray> readKeptNotes(const QString &dataFolder, const QString &id, int number) {
  const std::optional<DataSubfolder> folder = openStep(dataFolder, id);
  if (!folder) return std::nullopt;
  return folder->readFile(QStringLiteral("%1.notes").arg(number));
}

void rewriteKept(const QString &dataFolder, const KeptAction &action) {
  const std::optional<DataSubfolder> folder = openStep(dataFolder, action.id);
  if (!folder) throw DataFileError(stepFolder(dataFolder, action.id), ENOENT);
  folder->replaceFile(kIndexName, encodeIndex(action));
  syncInBackground({folder->path() + kIndexName, folder->path()});
}

void removeKeptNotes(const QString &dataFolder, const QString &id, int number) {
  if (const std::optional<DataSubfolder> folder = openStep(dataFolder, id))
    folder->removeFile(QStringLiteral("%1.notes").arg(number));
}

namespace {

// The names in Deleted/ that are steps' folders; links and files among them
// are never walked.
QStringList stepIds(const DataSubfolder &deleted) {
  QStringList ids;
  for (const QString &name : deleted.names())
    if (deleted.holdsFolder(name)) ids.append(name);
  std::sort(ids.begin(), ids.end(), std::greater<>()); // newest first
  return ids;
}

} // namespace

std::vector<KeptAction> listKept(const QString &dataFolder) {
  std::vector<KeptAction> steps;
  std::optional<DataSubfolder> deleted;
  try {
    deleted = openDeleted(dataFolder);
  } catch (const DataFileError &) {
    return steps;
  }
  if (!deleted) return steps;
  for (const QString &id : stepIds(*deleted)) {
    try {
      const std::optional<DataSubfolder> folder = deleted->open(id);
      if (!folder) continue;
      const std::optional<QByteArray> bytes = folder->readFile(kIndexName);
      if (!bytes) continue;
      if (std::optional<KeptAction> action = decodeIndex(*bytes, id)) steps.push_back(std::move(*action));
    } catch (const DataFileError &) {
    }
  }
  return steps;
}

void removeKept(const QString &dataFolder, const QString &id) {
  const std::optional<DataSubfolder> deleted = openDeleted(dataFolder);
  if (!deleted || !deleted->holdsFolder(id)) return; // a link among the steps is no step
  if (const std::optional<DataSubfolder> folder = deleted->open(id)) folder->removeFile(kIndexName);
  deleted->removeTree(id);
}

void pruneKept(const QString &dataFolder, const QDateTime &now, const QString &spare) {
  std::optional<DataSubfolder> deleted;
  try {
    deleted = openDeleted(dataFolder);
  } catch (const DataFileError &) {
    return; // not the data set's: never walked
  }
  if (!deleted) return;
  const QDateTime oldest = now.addDays(-kKeptDays);
  int kept = 0;
  bool full = false; // once the newest fill the room, every older step goes
  for (const QString &id : stepIds(*deleted)) {
    std::optional<IndexHead> head;
    std::optional<struct stat> made;
    try {
      const std::optional<DataSubfolder> folder = deleted->open(id);
      if (!folder) continue;
      if (const std::optional<QByteArray> bytes = folder->readFile(kIndexName, kIndexHeadSize))
        head = decodeIndexHead(*bytes);
      made = deleted->entry(id);
    } catch (const DataFileError &) {
      continue; // not ours to judge
    }
    if (!head) {
      // Cut short by a kill, or being written by another copy right now.
      if (made && QDateTime::fromSecsSinceEpoch(made->st_mtim.tv_sec).toUTC().secsTo(now) > 24 * 3600)
        deleted->removeTree(id);
      continue;
    }
    if (id == spare) {
      kept += head->count;
      continue;
    }
    if (kept + head->count > kKeptContacts) full = true;
    if (full || head->when < oldest) {
      try {
        if (const std::optional<DataSubfolder> folder = deleted->open(id)) folder->removeFile(kIndexName);
        deleted->removeTree(id);
      } catch (const DataFileError &) {
      }
      continue;
    }
    kept += head->count;
  }
}

} // namespace recovery
