/*
 * Gathers, for each snapshot of a data set, its name, the bytes its data-set files take and how
 * many contact records in its group files hold text. The names come from listSnapshots. Each one
 * is opened through DataSubfolder under the data folder's Snapshots folder, and its entries are
 * read there.
 */
#include "recovery/snapshot_facts.h"

#include "recovery/data_subfolder.h"
#include "recovery/snapshots.h"
#include "store/data_file.h"
#include "store/group_contents.h"
#include "store/records.h"

#include <QRegularExpression>

namespace recovery {

std::vector<SnapshotFacts> snapshotFacts(const QString &dataFolder) {
  std::vector<SnapshotFacts> all;
  const QStringList names = listSnapshots(dataFolder);
  if (names.isEmpty()) return all;
  static const QRegularExpression groupFile(QStringLiteral("^Group\\d+\\.dat$"));
  try {
    const std::optional<DataSubfolder> snapshots =
        DataSubfolder::dataFolder(dataFolder).open(QStringLiteral("Snapshots"));
    if (!snapshots) return all;
    // listSnapshots returns names sorted ascending, so walking them in reverse lists the newest
    // first.
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
      try {
        const std::optional<DataSubfolder> one = snapshots->open(*name);
        // A name that no longer opens as a folder is skipped rather than listed empty.
        if (!one) continue;
        SnapshotFacts facts{*name, 0, 0};
        for (const QString &file : one->names()) {
          if (!isDataSetFileName(file)) continue;
          const std::optional<struct stat> st = one->entry(file);
          // Only regular files count; a link or folder adds no bytes.
          if (!st || !S_ISREG(st->st_mode)) continue;
          facts.bytes += st->st_size;
          if (!groupFile.match(file).hasMatch()) continue;
          // A group file's own records only, however long another member made it.
          const std::optional<QByteArray> bytes = one->readFile(file, kGroupFileSize);
          if (!bytes) continue;
          // Only whole records are counted. A trailing piece shorter than ContactRecord::kSize is
          // skipped.
          for (qsizetype at = 0; at + ContactRecord::kSize <= bytes->size(); at += ContactRecord::kSize)
            if (holdsText(ContactRecord::decode(bytes->mid(at, ContactRecord::kSize)))) ++facts.contacts;
        }
        all.push_back(facts);
      } catch (const DataFileError &) {
        // Not a snapshot this user may read: not listed, never restored from.
      }
    }
  } catch (const DataFileError &) {
  }
  return all;
}

} // namespace recovery
