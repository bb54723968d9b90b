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
#include <QFileInfo>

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

// Ids sort by the time they were made: "yyyyMMdd-HHmmss-zzz-<pid>-<n>".
QString newStepFolder(const QString &dataFolder, QString &id) {
  static int made = 0;
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  for (int attempt = 0; attempt < 1000; ++attempt) {
    id = QStringLiteral("%1-%2-%3").arg(stamp).arg(qint64(::getpid())).arg(++made);
    const QString path = stepFolder(dataFolder, id);
    QString folder = path;
    folder.chop(1);
    if (QFileInfo::exists(folder)) continue;
    makeDataSubfolder(dataFolder, path);
    return path;
  }
  throw DataFileError(deletedFolder(dataFolder), EEXIST);
}

// The notes go into the step's folder as a second name of the same file
// where the file system allows it: a notes file is only ever replaced whole
// (a new file under the old name), never changed in place, so the kept name
// goes on holding the notes as they were, at no cost for large notes.
bool keepNotes(const QString &notesPath, const QString &keptPath, FileSharing sharing, QStringList &toSync) {
  const QByteArray from = QFile::encodeName(notesPath);
  struct stat st{};
  if (::lstat(from.constData(), &st) != 0) {
    if (errno == ENOENT) return false;
    throw DataFileError(notesPath, errno);
  }
  // A link, a FIFO or a device under a notes name holds no notes.
  if (!S_ISREG(st.st_mode)) return false;
  if (::link(from.constData(), QFile::encodeName(keptPath).constData()) == 0) return true;
  const std::optional<QByteArray> bytes = readDataFileIfPresent(notesPath);
  if (!bytes) return false;
  replaceFileAtomically(keptPath, *bytes, sharing, {}, FolderSync::ByCaller, FileSync::ByCaller);
  toSync.append(keptPath);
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

  makeDataSubfolder(dataFolder, deletedFolder(dataFolder));
  const FileSharing sharing = sharingOfFolder(dataFolder);
  const QString folder = newStepFolder(dataFolder, action.id);
  QStringList toSync;
  try {
    step(between);
    for (KeptContact &c : action.contacts) {
      c.hasNotes = keepNotes(notesFilePath(dataFolder, c.group, c.slot), keptNotesPath(dataFolder, action.id, c.number),
                             sharing, toSync);
      step(between);
    }
    replaceFileAtomically(folder + kIndexName, encodeIndex(action), sharing, [&](ReplaceStep) { step(between); },
                          FolderSync::ByCaller, FileSync::ByCaller);
    step(between);
  } catch (const DataFileError &) {
    removeFolderTree(folder);
    throw;
  }
  // The index, then the names made in the step's folder and in Deleted/.
  syncInBackground(toSync << folder + kIndexName << folder << deletedFolder(dataFolder));
  rememberStep(dataFolder, action.id);
  pruneNowAndThen(dataFolder, action.id);
  return action.id;
}

std::optional<KeptAction> readKept(const QString &dataFolder, const QString &id) {
  try {
    const std::optional<QByteArray> bytes = readDataFileIfPresent(stepFolder(dataFolder, id) + kIndexName);
    if (!bytes) return std::nullopt;
    return decodeIndex(*bytes, id);
  } catch (const DataFileError &) {
    return std::nullopt;
  }
}

std::vector<KeptAction> listKept(const QString &dataFolder) {
  QStringList ids = QDir(deletedFolder(dataFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  std::sort(ids.begin(), ids.end(), std::greater<>());
  std::vector<KeptAction> steps;
  for (const QString &id : ids)
    if (std::optional<KeptAction> action = readKept(dataFolder, id)) steps.push_back(std::move(*action));
  return steps;
}

void removeKept(const QString &dataFolder, const QString &id) {
  const QString folder = stepFolder(dataFolder, id);
  deleteDataFile(folder + kIndexName);
  removeFolderTree(folder);
}

void pruneKept(const QString &dataFolder, const QDateTime &now, const QString &spare) {
  const QString deleted = deletedFolder(dataFolder);
  QStringList ids = QDir(deleted).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  std::sort(ids.begin(), ids.end(), std::greater<>()); // newest first
  const QDateTime oldest = now.addDays(-kKeptDays);
  int kept = 0;
  bool full = false; // once the newest fill the room, every older step goes
  for (const QString &id : ids) {
    const QString index = stepFolder(dataFolder, id) + kIndexName;
    std::optional<IndexHead> head;
    try {
      if (std::optional<DataFile> file = openDataFileForReading(index))
        head = decodeIndexHead(file->read(0, kIndexHeadSize));
    } catch (const DataFileError &) {
      continue; // not ours to judge
    }
    if (!head) {
      // Cut short by a kill, or being written by another copy right now.
      const QFileInfo info(stepFolder(dataFolder, id));
      if (info.lastModified().toUTC().secsTo(now) > 24 * 3600) removeFolderTree(stepFolder(dataFolder, id));
      continue;
    }
    if (id == spare) {
      kept += head->count;
      continue;
    }
    if (kept + head->count > kKeptContacts) full = true;
    if (full || head->when < oldest) {
      try {
        removeKept(dataFolder, id);
      } catch (const DataFileError &) {
      }
      continue;
    }
    kept += head->count;
  }
}

} // namespace recovery
