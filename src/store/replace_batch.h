#pragma once
// Replacing many files of one folder in one pass (an import's group and
// notes files). Each file is replaced whole as a single replace does it (a
// temporary file beside it, then a rename over it), so a kill at any instant
// leaves every file old or new, whole; but the pass does not wait for the
// disk twice per file: every temporary file is written first, each forced
// to the disk side by side with the others while the next are written, then
// all are renamed in the order they were staged, and the folder is forced
// once after the renames.

#include "store/atomic_file.h"
#include "store/forcing_pool.h"

#include <QByteArray>
#include <QString>

#include <vector>

class ReplaceBatch {
public:
  // `folder` ends in "/"; its files get its sharing, as every save gives them.
  explicit ReplaceBatch(const QString &folder);
  ~ReplaceBatch(); // temporary files never renamed are removed
  ReplaceBatch(const ReplaceBatch &) = delete;
  ReplaceBatch &operator=(const ReplaceBatch &) = delete;

  // Writes the new contents of the file `name` of the folder to a temporary
  // file of its own. Failures throw DataFileError; nothing is replaced yet.
  void stage(const QString &name, const QByteArray &bytes);
  // Forces what was staged to the disk, renames each temporary file over its
  // target in the order staged, then forces the folder. A failure throws
  // DataFileError; the files renamed before it stay replaced, each whole.
  void commit();
  bool empty() const { return staged_.empty(); }

private:
  struct Staged {
    QByteArray temporary, target; // names within the folder
  };
  QString folder_;
  int folderFd_ = -1;
  FileSharing sharing_ = FileSharing::Private;
  gid_t group_ = 0;
  std::vector<Staged> staged_;
  ForcingPool forcing_;
};
