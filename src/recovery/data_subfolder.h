#pragma once
// The folders the program keeps beside a data set's files (Deleted/,
// Snapshots/ and the folders inside them), reached only through descriptors
// opened from the data folder's own descriptor.
//
// Any member of the common group can plant a link, a FIFO or a folder of
// his own in the common data set. So every folder below the data folder is
// opened with O_NOFOLLOW | O_DIRECTORY relative to its parent's descriptor,
// and every entry in it is looked at, read, made and removed relative to
// that descriptor (fstatat, openat, mkdirat, unlinkat): a link swapped in at
// any moment is never walked, and nothing outside the data set is read,
// written or removed.
//
// Folders are made with the data set's owner, group and modes, so that
// every user of a shared data set may read and change them, and nobody else
// may in a private one.

#include "store/atomic_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/stat.h>

namespace recovery {

// What a folder of the data set may look like: a folder (never a link),
// owned by the user, or in a shared data set of the data set's group.
class DataSubfolder {
public:
  // The data set's own folder, as the settings name it (the one place a
  // path is followed). Failures throw DataFileError.
  static DataSubfolder dataFolder(const QString &dataFolder);

  DataSubfolder(DataSubfolder &&other) noexcept;
  DataSubfolder &operator=(DataSubfolder &&other) noexcept;
  DataSubfolder(const DataSubfolder &) = delete;
  ~DataSubfolder();

  int fd() const { return fd_; }
  // For messages and for the disk syncs done after: ends with "/".
  const QString &path() const { return path_; }
  FileSharing sharing() const { return sharing_; }

  // The folder `name` in this one: nothing when there is none. A link
  // throws DataFileError ELOOP, anything else but a folder ENOTDIR, a folder
  // that is neither the user's nor the shared data set's EPERM.
  std::optional<DataSubfolder> open(const QString &name) const;
  // The same, making the folder first when there is none.
  DataSubfolder make(const QString &name) const;
  // Makes a new folder named `prefix` + a part nobody can guess beforehand:
  // never one that was there already. Its name comes back in `made`.
  DataSubfolder makeUnique(const QString &prefix, QString &made) const;

  // The names in the folder, "." and ".." left out.
  QStringList names() const;
  // The entry `name` as it is (a link as a link); nothing when absent.
  std::optional<struct stat> entry(const QString &name) const;
  bool holdsFolder(const QString &name) const;

  // A regular file's bytes; nothing when absent. A link, a FIFO, a folder or
  // a device throws DataFileError (ELOOP, EINVAL, EISDIR) without being
  // followed or waited on. With `limit`, only the first bytes up to it.
  std::optional<QByteArray> readFile(const QString &name, qint64 limit = -1) const;
  // A new file, never over one that is there; with `forced`, its bytes are
  // on the disk when this returns.
  void writeNewFile(const QString &name, const QByteArray &bytes, bool forced = false) const;
  // Replaces `name` whole through a temporary file in this folder and a
  // rename; `between` runs before each step. Not forced to the disk unless
  // `forced` (the new bytes before the rename): else the caller syncs in
  // the background.
  void replaceFile(const QString &name, const QByteArray &bytes, const std::function<void()> &between = {},
                   bool forced = false) const;
  // Waits until the names made and removed in this folder are on the disk.
  void syncNames() const;
  // A copy of the regular file `name` of `from` under the same name here,
  // never over one that is there. False, with nothing made, when `from` has
  // no regular file of that name this user can read (a link, a FIFO or a
  // folder is never followed or waited on); failures to write throw
  // DataFileError.
  bool copyFileFrom(const DataSubfolder &from, const QString &name) const;
  // Gives the file `name` of `from` a second name `name` here, when it is
  // still the regular file `seen` describes: what the new name leads to is
  // looked at once it is made, and anything else swapped in meanwhile (a
  // link, another file) has the name taken away again. False when no such
  // name was made (another file system, a refused link, a swapped file).
  bool linkFileFrom(const DataSubfolder &from, const QString &name, const struct stat &seen) const;
  // Gives `name` a second name in this folder for the data set's file `from`
  // (a regular file only); false when it cannot (another file system, or no
  // such file).
  bool linkIn(const QString &from, const QString &name) const;
  // Renames an entry within this folder; false when `to` exists or it fails.
  bool rename(const QString &from, const QString &to) const;
  // Removes a file or a link (the link itself); an absent one is no failure.
  void removeFile(const QString &name) const;
  // Removes the folder `name` with everything in it, never through a link.
  // Failures are ignored: what stays is cleared away next time.
  void removeTree(const QString &name) const;

private:
  DataSubfolder(int fd, QString path, FileSharing sharing, gid_t group);
  int fd_ = -1;
  QString path_;
  FileSharing sharing_ = FileSharing::Private;
  gid_t group_ = 0; // the data set's group
};

// Folders the program expects as its own, directly in the data folder.
// One that is a link, not a folder, or neither the user's nor the shared
// data set's is renamed out of the way ("<name>.set-aside-<time>"), never
// walked, so that a new one can be made. What the user is told comes back,
// one text per folder set aside; nothing when all is well.
QStringList setAsideStrangeFolders(const QString &dataFolder, const QStringList &names);

} // namespace recovery
