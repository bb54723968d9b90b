#pragma once
// What the snapshots window lists of each snapshot of a data set: its name
// (a day, or a day and time for one taken before a restore), how many
// contacts it holds and how many bytes its files take. Read without
// following a link, as everything under Snapshots/ is.

#include <QString>

#include <vector>

namespace recovery {

struct SnapshotFacts {
  QString name;
  int contacts = 0;
  qint64 bytes = 0;
};

// The data set's snapshots, newest first. A file that is not a regular file
// counts nothing; a snapshot that cannot be read at all is left out.
std::vector<SnapshotFacts> snapshotFacts(const QString &dataFolder);

} // namespace recovery
