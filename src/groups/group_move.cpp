#include "groups/group_move.h"

#include "groups/whole_group.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_contents.h"
#include "store/group_files.h"
#include "store/pass_pause.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kJournalSize = 4 + GroupNameRecord::kSize;

bool hasText(const QString &field) {
  return std::any_of(field.begin(), field.end(), [](QChar c) { return c != QLatin1Char(' ') && c != QChar(0); });
}

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

bool sameFile(const QByteArray &a, const QByteArray &b) {
  struct stat sa {
  }, sb{};
  return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

enum class Renamed { Done, TargetExists };

// Gives a file its new name unless that name is taken. Where the folder's
// file system cannot refuse in the rename itself, the new name is linked and
// the old one removed; a kill between the two leaves one file under both
// names, which the finishing step recognises.
Renamed renameWithoutReplacing(const QString &from, const QString &to) {
  const QByteArray f = nativePath(from), t = nativePath(to);
  if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return Renamed::Done;
  if (errno == EEXIST) return Renamed::TargetExists;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) throw DataFileError(from, errno);
  if (::link(f.constData(), t.constData()) != 0) {
    if (errno == EEXIST) return Renamed::TargetExists;
    throw DataFileError(from, errno);
  }
  if (::unlink(f.constData()) != 0) throw DataFileError(from, errno);
  return Renamed::Done;
}

// Renames every file of group s that is still there to group t's name, the
// group file last. A name already taken by another file is left alone: both
// files stay, each under one number, and nothing is overwritten.
void renameRemainingFiles(const QString &folder, int s, int t, const std::function<void()> &step) {
  QStringList names = groupFileNames(folder, s);
  const QString dat = QStringLiteral("Group%1.dat").arg(s);
  std::stable_partition(names.begin(), names.end(), [&](const QString &n) { return n != dat; });
  const int prefix = QStringLiteral("Group%1").arg(s).size();
  for (const QString &name : names) {
    step();
    const QString from = folder + name;
    const QString to = folder + QStringLiteral("Group%1").arg(t) + name.mid(prefix);
    if (renameWithoutReplacing(from, to) == Renamed::TargetExists && sameFile(nativePath(from), nativePath(to)))
      ::unlink(nativePath(from).constData()); // the link was made, the old name not yet removed
  }
}

// Forces a file or a folder to the disk, so that the journal is never
// removed before what it describes has lasted.
void syncToDisk(const QString &path, int flags = 0) {
  const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | flags);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

struct Journal {
  int s = 0;
  int t = 0;
  GroupNameRecord record;
};

QByteArray encodeJournal(const Journal &j) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<qint16>(qint16(j.s), bytes.data());
  qToLittleEndian<qint16>(qint16(j.t), bytes.data() + 2);
  return bytes + j.record.encode();
}

std::optional<Journal> readJournal(const DataFile &file) {
  if (file.length() != kJournalSize) return std::nullopt;
  const QByteArray bytes = file.read(0, kJournalSize);
  Journal j;
  j.s = qFromLittleEndian<qint16>(bytes.constData());
  j.t = qFromLittleEndian<qint16>(bytes.constData() + 2);
  j.record = GroupNameRecord::decode(bytes.mid(4));
  if (j.s < 0 || j.s >= kGroupCount || j.t < 0 || j.t >= kGroupCount || j.s == j.t) return std::nullopt;
  return j;
}

// A link, a FIFO or a folder under the journal's name was not written by a
// move: it is never followed or carried out, and is renamed out of the way
// (the entry itself, never what a link names) so that the next move can
// write its journal.
JournalOutcome setAsideJournal(const QString &path, int error) {
  const QString aside = path + QStringLiteral(".set-aside");
  const bool moved = ::renameat2(AT_FDCWD, nativePath(path).constData(), AT_FDCWD, nativePath(aside).constData(),
                                 RENAME_NOREPLACE) == 0;
  QString text = QCoreApplication::translate("GroupMove", "The group move journal %1 was not used: %2.")
                     .arg(path, dataFileRefusalText(error));
  if (moved) text += QCoreApplication::translate("GroupMove", " It was set aside as %1.").arg(aside);
  return {JournalOutcome::Kind::NotAFile, moved ? aside : QString(), text};
}

// Whether anything at all lies under `path`, a dangling link included.
bool entryExists(const QString &path) {
  struct stat st {};
  return ::lstat(nativePath(path).constData(), &st) == 0;
}

// Every step can be done again: a finishing run after a kill repeats
// whatever the first run had already done.
void carryOut(Session &session, const Journal &j, const std::function<void()> &step) {
  const QString &folder = session.currentDataFolder;
  step();
  writeGroupName(folder, j.t, j.record);
  step();
  writeGroupName(folder, j.s, blankGroupNameRecord());
  renameRemainingFiles(folder, j.s, j.t, step);
  syncToDisk(groupNamesPath(folder));
  syncToDisk(folder, O_DIRECTORY);
  for (std::int16_t &g : session.columnGroups)
    if (g == j.s) g = std::int16_t(j.t);
  step();
  session.storeColumnGroups();
  step();
  QFile::remove(moveJournalPath(folder));
}

// Whether a group's file is there and holds contacts; nothing is created.
bool groupFileOnDiskHoldsContacts(const QString &folder, int group) {
  const std::optional<QByteArray> bytes = readRecordFileIfPresent(groupFilePath(folder, group), kGroupFileSize);
  if (!bytes) return false;
  for (qsizetype at = 0; at < bytes->size(); at += ContactRecord::kSize)
    if (holdsText(ContactRecord::decode(bytes->mid(at, ContactRecord::kSize)))) return true;
  return false;
}

// A journal fits the files when they are in one of the states its own move
// passes through: each of the two name records blank or the moved one, and
// while the source's group file is still there, no contacts under the
// target's number (they would be the target's own, and the move would give
// their slots the source's notes).
bool journalFits(const QString &folder, const Journal &j) {
  const GroupNameRecord blank = blankGroupNameRecord();
  for (const int g : {j.s, j.t}) {
    const GroupNameRecord name = readGroupName(folder, g);
    if (name != j.record && name != blank) return false;
  }
  const QString source = groupFilePath(folder, j.s), target = groupFilePath(folder, j.t);
  if (!QFileInfo::exists(source)) return true;
  // One file under both names: the move's link was made, the old name not yet removed.
  return sameFile(nativePath(source), nativePath(target)) || !groupFileOnDiskHoldsContacts(folder, j.t);
}

QString setAsidePath(const QString &folder) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = folder + QStringLiteral("Groupmove-%1.dat").arg(stamp);
  for (int n = 2; QFileInfo::exists(path); ++n) path = folder + QStringLiteral("Groupmove-%1-%2.dat").arg(stamp).arg(n);
  return path;
}

// Carries out, or sets aside, the journal of the data set in use. The
// caller holds the data set's exclusive lock.
JournalOutcome finishJournal(Session &session) {
  const QString &folder = session.currentDataFolder;
  const QString path = moveJournalPath(folder);
  std::optional<Journal> journal;
  try {
    const std::optional<DataFile> file = openDataFileForReading(path);
    if (!file) return {}; // another copy finished it meanwhile
    journal = readJournal(*file);
  } catch (const DataFileError &e) {
    return setAsideJournal(path, e.error);
  }
  if (!journal) {
    QFile::remove(path); // not a journal this program wrote whole: nothing to finish
    return {};
  }
  if (!journalFits(folder, *journal)) {
    const QString aside = setAsidePath(folder);
    if (::rename(nativePath(path).constData(), nativePath(aside).constData()) != 0) throw DataFileError(path, errno);
    return {JournalOutcome::Kind::SetAside, aside, {}};
  }
  // An empty group file that a stale window made under the target's number
  // meanwhile would stop the source's file from taking its name.
  if (QFileInfo::exists(groupFilePath(folder, journal->s)) && QFileInfo::exists(groupFilePath(folder, journal->t)))
    deleteDataFile(groupFilePath(folder, journal->t));
  carryOut(session, *journal, [] {});
  return {JournalOutcome::Kind::Finished, {}, {}};
}

} // namespace

QString moveJournalPath(const QString &folder) { return folder + QStringLiteral("Groupmove.dat"); }

bool groupHoldsData(const QString &folder, int group) {
  const QString dat = QStringLiteral("Group%1.dat").arg(group);
  for (const QString &name : groupFileNames(folder, group)) {
    // Only looked at: a file another member left without the group's write
    // right is data all the same.
    if (name != dat) {
      struct stat st {};
      if (::lstat(nativePath(folder + name).constData(), &st) != 0 || st.st_size > 0) return true;
      continue;
    }
    if (groupFileOnDiskHoldsContacts(folder, group)) return true;
  }
  return false;
}

MoveOutcome moveGroup(Session &session, int s, int t, const std::function<void()> &beforeStep,
                      const std::optional<GroupNameRecord> &shownSource,
                      const std::optional<FileVersion> &shownSourceFile) {
  const std::function<void()> step = beforeStep ? beforeStep : [] {};
  const QString &folder = session.currentDataFolder;
  DataSetLock lock(folder, LockMode::Exclusive);
  // A move another copy left unfinished is finished (or set aside) first:
  // its journal is the one this move is about to write.
  if (entryExists(moveJournalPath(folder))) finishJournal(session);
  if (shownSource && readGroupName(folder, s) != *shownSource) return MoveOutcome::SourceChanged;
  if (shownSourceFile && fileVersionAt(groupFilePath(folder, s)) != *shownSourceFile) return MoveOutcome::SourceChanged;
  if (hasText(readGroupName(folder, t).name)) return MoveOutcome::TargetTaken;
  if (groupHoldsData(folder, t)) return MoveOutcome::TargetHoldsData;
  pauseInsidePass();
  step();
  deleteGroupFiles(folder, t); // an empty leftover: after this no rename meets a name of t
  const Journal journal{s, t, readGroupName(folder, s)};
  step();
  replaceFileAtomically(moveJournalPath(folder), encodeJournal(journal));
  carryOut(session, journal, step);
  return MoveOutcome::Moved;
}

JournalOutcome finishInterruptedMove(Session &session) {
  if (!entryExists(moveJournalPath(session.currentDataFolder))) return {};
  DataSetLock lock(session.currentDataFolder, LockMode::Exclusive);
  return finishJournal(session);
}

QString setAsideJournalMessage(const QString &setAsidePath) {
  return QCoreApplication::translate(
             "GroupMove", "A group move that was cut short could not be finished: the groups it names now hold "
                          "other names or contacts of their own.    \r\n\r\n"
                          "Nothing was changed. The record of that move was kept as %1.    ")
      .arg(QDir::toNativeSeparators(setAsidePath));
}

std::optional<QString> journalOutcomeMessage(const JournalOutcome &outcome) {
  switch (outcome.kind) {
  case JournalOutcome::Kind::SetAside: return setAsideJournalMessage(outcome.setAsidePath);
  case JournalOutcome::Kind::NotAFile: return outcome.notAFileText;
  case JournalOutcome::Kind::None:
  case JournalOutcome::Kind::Finished: break;
  }
  return std::nullopt;
}
