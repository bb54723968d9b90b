#include "recovery/keeping.h"

#include "platform/desktop/user_info.h"
#include "recovery/background_sync.h"
#include "recovery/data_subfolder.h"
#include "recovery/undo_list.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/file_version.h"
#include "store/group_files.h"
#include "store/records.h"
#include "store/slot_files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <future>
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

// Ids sort by the time they were made, and say how many contacts the step
// holds, so that pruning need not open the steps:
// "yyyyMMdd-HHmmss-zzz-<pid>-<n>-c<count>" (steps kept by earlier versions
// lack the count).
DataSubfolder newStepFolder(const DataSubfolder &deleted, int count, QString &id) {
  static int made = 0;
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  for (int attempt = 0; attempt < 1000; ++attempt) {
    id = QStringLiteral("%1-%2-%3-c%4").arg(stamp).arg(qint64(::getpid())).arg(++made).arg(count);
    if (deleted.entry(id)) continue;
    return deleted.make(id);
  }
  throw DataFileError(deleted.path(), EEXIST);
}

// A side file goes into the step's folder as a second name of the same file
// where the file system allows it: side files are only ever replaced whole
// (a new file under the old name), never changed in place, so the kept name
// goes on holding them as they were, at no cost for large notes.
bool keepSideFile(const QString &dataFolder, const KeptContact &c, SideFile which, const DataSubfolder &step,
                  bool &linked) {
  const QString path = sideFilePath(dataFolder, c.group, c.slot, which);
  const QString keptName = keptSideFileName(c.number, which);
  const QByteArray from = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(from.constData(), &st) != 0) {
    if (errno == ENOENT) return false;
    throw DataFileError(path, errno);
  }
  // A link, a FIFO or a device under a side file's name holds nothing.
  if (!S_ISREG(st.st_mode)) return false;
  linked = step.linkIn(path, keptName);
  if (linked) return true;
  const std::optional<QByteArray> bytes = readSideFile(dataFolder, c.group, c.slot, which);
  if (!bytes) return false;
  step.replaceFile(keptName, *bytes);
  return true;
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

namespace {

void pruneSteps(const DataSubfolder &deleted, const QDateTime &now, int room, bool underLock,
                const QString &spare = {});

// The records of `places` as the disk holds them now (or as the caller read
// them under the lock): each group file read once.
std::map<std::pair<int, int>, QByteArray> recordsNow(const QString &dataFolder, const std::vector<SlotToKeep> &places,
                                                     const std::vector<QByteArray> &held) {
  std::map<std::pair<int, int>, QByteArray> records;
  if (!held.empty()) {
    for (std::size_t i = 0; i < places.size() && i < held.size(); ++i)
      records[{places[i].group, places[i].slot}] = held[i];
    return records;
  }
  std::map<int, std::pair<int, int>> spans; // group → first and last slot asked for
  for (const SlotToKeep &s : places) {
    auto [it, fresh] = spans.try_emplace(s.group, s.slot, s.slot);
    if (!fresh) it->second = {std::min(it->second.first, s.slot), std::max(it->second.second, s.slot)};
  }
  for (const auto &[group, span] : spans) {
    const std::optional<DataFile> file = openDataFileForReading(groupFilePath(dataFolder, group));
    if (!file) continue; // no group file: nothing in its rows
    const QByteArray bytes = file->read(qint64(span.first) * ContactRecord::kSize,
                                        qint64(span.second - span.first + 1) * ContactRecord::kSize);
    for (int slot = span.first; slot <= span.second; ++slot)
      records[{group, slot}] = bytes.mid(qsizetype(slot - span.first) * ContactRecord::kSize, ContactRecord::kSize);
  }
  return records;
}

} // namespace

std::optional<QString> keepContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                                    const KeepSteps &between) {
  return keepContacts(dataFolder, why, places, {}, between);
}

namespace {

// The slots among `places` that hold a contact, with their group's name, as
// one step: only their records are decoded, and only the name of each.
KeptAction gatherContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                          const std::map<std::pair<int, int>, QByteArray> &records) {
  std::optional<DataFile> names;
  bool namesOpened = false;
  KeptAction action;
  action.why = why;
  action.when = QDateTime::currentDateTimeUtc();
  action.user = userName();
  const QByteArray blank = blankContactRecord().encode();
  std::map<int, QByteArray> groupNames;
  for (const SlotToKeep &s : places) {
    const auto found = records.find({s.group, s.slot});
    if (found == records.end()) continue;
    const QByteArray &record = found->second;
    if (record.size() != ContactRecord::kSize || ansi::shownSize(record.constData() + contactfield::kMainName) == 0)
      continue;
    if (!namesOpened) {
      if (std::optional<DataFile> file = openDataFileForReading(groupNamesPath(dataFolder)))
        names.emplace(std::move(*file));
      namesOpened = true;
    }
    auto name = groupNames.find(s.group);
    if (name == groupNames.end())
      name = groupNames
                 .emplace(s.group, names ? names->read(qint64(s.group) * GroupNameRecord::kSize, GroupNameRecord::kSize)
                                         : blankGroupNameRecord().encode())
                 .first;
    KeptContact c;
    c.number = int(action.contacts.size());
    c.group = s.group;
    c.slot = s.slot;
    c.groupName = name->second;
    c.record = record;
    c.left = s.left.value_or(blank);
    action.contacts.push_back(std::move(c));
  }
  return action;
}

} // namespace

std::optional<QString> keepContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                                    const std::vector<QByteArray> &held, const KeepSteps &between) {
  // Callers hold it already for the step they keep for; pruning needs it too.
  DataSetLock lock(dataFolder, LockMode::Exclusive);
  // Only the records asked for are read: a drop on the Trash reads one.
  KeptAction action = gatherContacts(dataFolder, why, places, recordsNow(dataFolder, places, held));
  if (action.contacts.empty()) return std::nullopt;

  const DataSubfolder deleted = DataSubfolder::dataFolder(dataFolder).make(kDeletedName);
  // Room for this step first, so that Deleted/ never holds more than the
  // limit and the step being written, whenever a kill comes.
  pruneSteps(deleted, action.when, int(action.contacts.size()), true);
  const DataSubfolder folder = newStepFolder(deleted, int(action.contacts.size()), action.id);
  QStringList toSync;
  try {
    step(between);
    for (KeptContact &c : action.contacts) {
      const QString notesPath = notesFilePath(dataFolder, c.group, c.slot);
      if (why == KeptWhy::GlobalChange) {
        // The change leaves the notes as they are: their version is enough
        // to tell later whether they were changed since.
        c.notesLeft = fileVersionAt(notesPath);
        continue;
      }
      for (const SideFile which : kSideFiles) {
        bool linked = false;
        const bool kept = keepSideFile(dataFolder, c, which, folder, linked);
        if (which == SideFile::Notes) c.hasNotes = kept;
        if (kept && !linked) toSync.append(folder.path() + keptSideFileName(c.number, which));
        step(between);
      }
    }
    folder.replaceFile(kIndexName, encodeIndex(action), [&] { step(between); });
  } catch (const DataFileError &) {
    deleted.removeTree(action.id);
    throw;
  }
  // The index, then the names made in the step's folder and in Deleted/.
  syncInBackground(toSync << folder.path() + kIndexName << folder.path() << deleted.path());
  rememberStep(dataFolder, action.id);
  return action.id;
}

namespace {

qint64 modifiedNs(const struct stat &st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

// The same file, not written since: a record written in place changes the
// modification time.
bool sameFileUnwritten(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && modifiedNs(a) == modifiedNs(b);
}

std::optional<struct stat> statIn(const DataSubfolder &folder, const QByteArray &name) {
  struct stat st {};
  if (::fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return st;
}

// Keeps group file `file` in the step as a second name of the file the pass
// is about to replace. Only the data set's own name may lead to it besides
// the step's (a name elsewhere could be written through in place later),
// and it must still be the file as read; else the step gets a copy of the
// bytes read, forced to the disk. What the step holds, as the index
// describes it.
KeptGroupFile keepGroupFile(const DataSubfolder &data, const DataSubfolder &step, const GroupFileToKeep &file) {
  const QByteArray name = QFile::encodeName(keptGroupFileName(file.group));
  const QByteArray live = QFile::encodeName(groupFilePath(QString(), file.group));
  bool linked = false;
  if (::linkat(data.fd(), live.constData(), step.fd(), name.constData(), 0) == 0) {
    const std::optional<struct stat> made = statIn(step, name);
    linked = made && S_ISREG(made->st_mode) && made->st_nlink == 2 && sameFileUnwritten(*made, file.seen);
    if (!linked) step.removeFile(QFile::decodeName(name));
  }
  if (!linked) step.writeNewFile(QFile::decodeName(name), file.bytes, true);
  return {file.group, qint64(file.bytes.size()), 0};
}

// The version of notes file `slot` of `group`, looked at from the data
// folder's descriptor.
FileVersion notesVersion(const DataSubfolder &data, int group, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "Group%d.%d", group, slot);
  struct stat st {};
  if (::fstatat(data.fd(), name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return {};
  return fileVersionOf(st);
}

// Reads a step's kept group files, each only while it holds what its step
// kept.
KeptGroupFileReader groupFileReader(const DataSubfolder &step) {
  return [&step](const KeptGroupFile &f) -> std::optional<QByteArray> {
    std::optional<QByteArray> bytes;
    try {
      bytes = step.readFile(keptGroupFileName(f.group));
    } catch (const DataFileError &) {
      return std::nullopt;
    }
    if (!bytes || bytes->size() != f.size || keptGroupFileChecksum(*bytes) != f.checksum) return std::nullopt;
    return bytes;
  };
}

} // namespace

std::optional<QString> keepReplacedGroupFiles(const QString &dataFolder, KeptWhy why,
                                              const std::vector<SlotToKeep> &places,
                                              const std::vector<GroupFileToKeep> &files, const KeepSteps &between) {
  DataSetLock lock(dataFolder, LockMode::Exclusive);
  std::map<int, const GroupFileToKeep *> byGroup;
  for (const GroupFileToKeep &f : files) byGroup[f.group] = &f;
  std::map<std::pair<int, int>, QByteArray> records;
  for (const SlotToKeep &s : places) {
    const auto file = byGroup.find(s.group);
    if (file == byGroup.end()) continue;
    QByteArray record = file->second->bytes.mid(qsizetype(s.slot) * ContactRecord::kSize, ContactRecord::kSize);
    if (record.size() < ContactRecord::kSize) record.append(QByteArray(ContactRecord::kSize - record.size(), '\0'));
    records[{s.group, s.slot}] = std::move(record);
  }
  KeptAction action = gatherContacts(dataFolder, why, places, records);
  if (action.contacts.empty()) return std::nullopt;

  // Worked out beside the steps below, which wait for the disk.
  std::future<std::map<int, quint32>> checksums = std::async(std::launch::async | std::launch::deferred, [&files] {
    std::map<int, quint32> sums;
    for (const GroupFileToKeep &f : files) sums[f.group] = keptGroupFileChecksum(f.bytes);
    return sums;
  });
  const DataSubfolder data = DataSubfolder::dataFolder(dataFolder);
  const DataSubfolder deleted = data.make(kDeletedName);
  pruneSteps(deleted, action.when, int(action.contacts.size()), true);
  const DataSubfolder folder = newStepFolder(deleted, int(action.contacts.size()), action.id);
  try {
    step(between);
    std::map<int, bool> kept;
    for (KeptContact &c : action.contacts) {
      if (!kept[c.group]) {
        action.groupFiles.push_back(keepGroupFile(data, folder, *byGroup.at(c.group)));
        kept[c.group] = true;
        step(between);
      }
      // A record read from a short file was made whole; the kept file
      // holds it as it was, so the record goes into the index instead.
      const qsizetype end = qsizetype(c.slot + 1) * ContactRecord::kSize;
      c.recordInGroupFile = byGroup.at(c.group)->bytes.size() >= end;
      // The pass leaves the notes as they are: their version tells later
      // whether they were changed since.
      c.notesLeft = notesVersion(data, c.group, c.slot);
    }
    const std::map<int, quint32> sums = checksums.get();
    for (KeptGroupFile &f : action.groupFiles) f.checksum = sums.at(f.group);
    folder.replaceFile(
        kIndexName, encodeIndex(action), [&] { step(between); }, true);
    // The pass renames over the group files once this returns: the step's
    // names are on the disk before that.
    folder.syncNames();
    deleted.syncNames();
    step(between);
  } catch (const DataFileError &) {
    deleted.removeTree(action.id);
    throw;
  }
  rememberStep(dataFolder, action.id);
  return action.id;
}

std::optional<KeptAction> readKept(const QString &dataFolder, const QString &id) {
  try {
    const std::optional<DataSubfolder> folder = openStep(dataFolder, id);
    if (!folder) return std::nullopt;
    const std::optional<QByteArray> bytes = folder->readFile(kIndexName);
    if (!bytes) return std::nullopt;
    return decodeIndex(*bytes, id, groupFileReader(*folder));
  } catch (const DataFileError &) {
    return std::nullopt;
  }
}

std::optional<QByteArray> readKeptNotes(const QString &dataFolder, const QString &id, int number) {
  return readKeptSideFile(dataFolder, id, number, SideFile::Notes);
}

std::optional<QByteArray> readKeptSideFile(const QString &dataFolder, const QString &id, int number, SideFile which) {
  const std::optional<DataSubfolder> folder = openStep(dataFolder, id);
  if (!folder) return std::nullopt;
  return folder->readFile(keptSideFileName(number, which));
}

void rewriteKept(const QString &dataFolder, const KeptAction &action) {
  const std::optional<DataSubfolder> folder = openStep(dataFolder, action.id);
  if (!folder) throw DataFileError(stepFolder(dataFolder, action.id), ENOENT);
  folder->replaceFile(kIndexName, encodeIndex(action));
  syncInBackground({folder->path() + kIndexName, folder->path()});
}

void removeKeptNotes(const QString &dataFolder, const QString &id, int number) {
  if (const std::optional<DataSubfolder> folder = openStep(dataFolder, id))
    for (const SideFile which : kSideFiles) folder->removeFile(keptSideFileName(number, which));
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
      if (std::optional<KeptAction> action = decodeIndex(*bytes, id, groupFileReader(*folder)))
        steps.push_back(std::move(*action));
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

namespace {

// What pruning knows of a step without reading its index.
struct StepHead {
  QDateTime when;
  int count = 0;
  bool counted = false; // the count came from the step's name
};

// "yyyyMMdd-HHmmss-zzz-<pid>-<n>[-c<count>]": the time it was made and, for
// the steps named so, how many contacts it holds.
std::optional<StepHead> headFromName(const QString &id) {
  StepHead head;
  head.when = QDateTime::fromString(id.left(19), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  if (!head.when.isValid()) return std::nullopt;
  head.when.setTimeSpec(Qt::UTC);
  const qsizetype mark = id.lastIndexOf(QStringLiteral("-c"));
  if (mark > 19) {
    bool ok = false;
    const int count = id.mid(mark + 2).toInt(&ok);
    if (ok && count > 0 && count <= kGroupCount * kSlotsPerGroup) {
      head.count = count;
      head.counted = true;
    }
  }
  return head;
}

// The head of a step's index; nothing when it has none (cut short, or
// being written by another copy that does not hold the lock).
std::optional<IndexHead> readHead(const DataSubfolder &deleted, const QString &id) {
  const std::optional<DataSubfolder> folder = deleted.open(id);
  if (!folder) return std::nullopt;
  const std::optional<QByteArray> bytes = folder->readFile(kIndexName, kIndexHeadSize);
  return bytes ? decodeIndexHead(*bytes) : std::nullopt;
}

bool hasIndex(const DataSubfolder &deleted, const QString &id) {
  struct stat st {};
  return ::fstatat(deleted.fd(), QFile::encodeName(id + QLatin1Char('/') + kIndexName).constData(), &st,
                   AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(st.st_mode);
}

// The heads of steps named without their count, read once per run: a
// count only goes down (as contacts are restored), and the time never changes.
std::map<QString, IndexHead> &knownHeads() {
  static std::map<QString, IndexHead> heads;
  return heads;
}

void removeStep(const DataSubfolder &deleted, const QString &id) {
  try {
    if (const std::optional<DataSubfolder> folder = deleted.open(id)) folder->removeFile(kIndexName);
    deleted.removeTree(id);
  } catch (const DataFileError &) {
  }
  knownHeads().erase(deleted.path() + id);
}

// Lets go of the steps older than 30 days, then of the oldest while the
// steps kept and `room` more contacts would be more than the limit. A step
// without its index was cut short by a kill: under the lock (every keep
// holds it while it writes) it goes at once, else when a day old.
void pruneSteps(const DataSubfolder &deleted, const QDateTime &now, int room, bool underLock, const QString &spare) {
  const QDateTime oldest = now.addDays(-kKeptDays);
  int kept = 0;
  bool full = false; // once the newest fill the room, every older step goes
  for (const QString &id : stepIds(deleted)) {
    std::optional<StepHead> head;
    bool whole = false;
    try {
      head = headFromName(id);
      if (head && head->counted) {
        whole = hasIndex(deleted, id);
      } else {
        const QString key = deleted.path() + id;
        auto known = knownHeads().find(key);
        if (known == knownHeads().end())
          if (const std::optional<IndexHead> read = readHead(deleted, id))
            known = knownHeads().emplace(key, *read).first;
        if (known != knownHeads().end()) {
          head = StepHead{known->second.when, known->second.count, false};
          whole = true;
        }
      }
    } catch (const DataFileError &) {
      continue; // not ours to judge
    }
    if (!whole) {
      // Cut short by a kill, or being written by another copy right now.
      const std::optional<struct stat> made = deleted.entry(id);
      if (underLock || (made && QDateTime::fromSecsSinceEpoch(made->st_mtim.tv_sec).toUTC().secsTo(now) > 24 * 3600))
        removeStep(deleted, id);
      continue;
    }
    if (id == spare) {
      kept += head->count;
      continue;
    }
    // A step some contacts were restored from holds fewer than its name says.
    if (!full && head->counted && kept + head->count + room > kKeptContacts)
      if (const std::optional<IndexHead> exact = readHead(deleted, id)) head->count = exact->count;
    if (kept + head->count + room > kKeptContacts) full = true;
    if (full || head->when < oldest) {
      removeStep(deleted, id);
      continue;
    }
    kept += head->count;
  }
}

} // namespace

void pruneKept(const QString &dataFolder, const QDateTime &now, const QString &spare) {
  std::optional<DataSubfolder> deleted;
  try {
    deleted = openDeleted(dataFolder);
  } catch (const DataFileError &) {
    return; // not the data set's: never walked
  }
  if (!deleted) return;
  pruneSteps(*deleted, now, 0, false, spare);
}

} // namespace recovery
