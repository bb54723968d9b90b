/*
 * Names, reads, writes and deletes the two side files of one slot: its notes file and a left-overs
 * file, whose path is the notes path plus ".vcf". Each read is capped at its own size limit.
 * Writes and deletes hold the data set's lock in shared mode.
 */
#include "store/slot_files.h"

#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"

QString leftOversFilePath(const QString &folder, int group, int slot) {
  return notesFilePath(folder, group, slot) + QStringLiteral(".vcf");
}

QString sideFilePath(const QString &folder, int group, int slot, SideFile which) {
  return which == SideFile::Notes ? notesFilePath(folder, group, slot) : leftOversFilePath(folder, group, slot);
}

QString keptSideFileName(int number, SideFile which) {
  return QString::number(number) + (which == SideFile::Notes ? QStringLiteral(".notes") : QStringLiteral(".vcf"));
}

std::optional<QByteArray> readSideFile(const QString &folder, int group, int slot, SideFile which) {
  return readDataFileIfPresent(sideFilePath(folder, group, slot, which),
                               which == SideFile::Notes ? kLargestDataFile : kLargestLeftOvers);
}

SideFiles readSideFiles(const QString &folder, int group, int slot) {
  SideFiles files;
  for (const SideFile which : kSideFiles) files[which] = readSideFile(folder, group, slot, which);
  return files;
}

void writeSideFiles(const QString &folder, int group, int slot, const SideFiles &files,
                    const ReplaceStepHook &beforeStep) {
  DataSetLock lock(folder, LockMode::Shared);
  // Looked up once, before the loop, so both side files get the same sharing.
  const FileSharing sharing = sharingOfFolder(folder);
  for (const SideFile which : kSideFiles) {
    const QString path = sideFilePath(folder, group, slot, which);
    // A present entry replaces its file whole, and an empty one deletes it, so the files on disk
    // end up matching `files`.
    if (files[which]) replaceFileAtomically(path, *files[which], sharing, beforeStep);
    else deleteDataFile(path);
  }
}

void deleteSideFiles(const QString &folder, int group, int slot) {
  DataSetLock lock(folder, LockMode::Shared);
  for (const SideFile which : kSideFiles) deleteDataFile(sideFilePath(folder, group, slot, which));
}
