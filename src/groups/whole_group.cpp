/*
 * Exchanges two columns' groups after a header drag, and clears a group under the data set's
 * exclusive lock: its contacts are kept for recovery, then its name record is blanked and its
 * files deleted.
 */
#include "groups/whole_group.h"

#include "store/group_files.h"

#include "recovery/keeping.h"

#include "store/data_file.h"
#include "store/data_set_lock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

bool swapColumns(ColumnGroups &groups, int column, int draggedKind) {
  // Header kinds 11-13 stand for columns 1-3: kind 12 dropped on column 3 gives from = 2 and swaps
  // groups[2] with groups[1].
  const int from = draggedKind - 10;
  if (from < 1 || from > 3 || from == column || column < 1 || column > 3) return false;
  std::swap(groups[column - 1], groups[from - 1]);
  return true;
}

void deleteGroupFiles(const QString &folder, int group) {
  QStringList names = groupFileNames(folder, group);
  const QString dat = QStringLiteral("Group%1.dat").arg(group);
  // Moves the group file's name to the end and keeps the others in their order, so it is unlinked
  // last.
  std::stable_partition(names.begin(), names.end(), [&](const QString &n) { return n != dat; });
  for (const QString &name : names) {
    const QString path = folder + name;
    // A file that stays would be reported as cleared: that must not pass quietly.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) throw DataFileError(path, errno);
  }
}

void clearGroup(const QString &folder, int group) {
  DataSetLock lock(folder, LockMode::Exclusive);
  std::vector<recovery::SlotToKeep> places;
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) places.push_back({group, slot, std::nullopt});
  recovery::keepContacts(folder, recovery::KeptWhy::GroupCleared, places);
  writeGroupName(folder, group, blankGroupNameRecord());
  deleteGroupFiles(folder, group);
}
