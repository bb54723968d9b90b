#pragma once
// The one way a data file is opened. A file is opened for reading and
// writing without any lock (other copies of the program may share the
// common data set), created empty when missing, and closed again before
// the event that opened it returns.

#include "store/file_version.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

enum class FileSharing; // store/atomic_file.h

// A file error other than refused access: it reaches the caller.
class DataFileError : public std::runtime_error {
public:
  DataFileError(const QString &path, int error);
  QString path;
  int error;
};

class DataFile {
public:
  DataFile(DataFile &&other) noexcept;
  DataFile &operator=(DataFile &&) = delete;
  DataFile(const DataFile &) = delete;
  ~DataFile();

  qint64 length() const;
  // Bytes that lie beyond the end of the file read as zero.
  QByteArray read(qint64 offset, qint64 size) const;
  // Reads up to `size` bytes at `offset` into `to`: how many were read,
  // fewer only where the file ends.
  qint64 readInto(qint64 offset, char *to, qint64 size) const;
  // The stamp of the open file, whatever its name now leads to.
  FileVersion version() const;
  void write(qint64 offset, const QByteArray &bytes);
  // Cuts the file to `size` bytes, for contents that must not keep the tail
  // of a longer earlier write.
  void truncate(qint64 size = 0);

private:
  friend DataFile openDataFile(const QString &path, FileSharing folderSharing);
  friend std::optional<DataFile> openDataFileForReading(const QString &path);
  friend void closeWhenDone(DataFile file);
  DataFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  QString path_;
};

// Opens `path`, first making an existing file writable by its owner again.
// A new file gets the mode of its data set (group-writable in a shared
// folder). A link, a folder or a device where the file should be is never
// followed: it throws DataFileError (ELOOP, EISDIR, EINVAL), also where this
// user may not open it. When access to a regular file is refused the access
// handler is called; it tells the user and ends the program. Other failures
// throw DataFileError.
DataFile openDataFile(const QString &path);
// The same for a caller that has looked at how the file's folder is shared
// (sharingOfFolder) once for several files of that folder.
DataFile openDataFile(const QString &path, FileSharing folderSharing);

// The most a data file is read whole into memory: the largest notes the
// editor is built for. Any member of the group can write the common folder's
// files, and a sparse file of any length costs its maker nothing.
constexpr qint64 kLargestDataFile = qint64(64) << 20;

// Reads a whole data file without creating it, changing it or following a
// link: nothing when it does not exist; other failures, a link or anything
// but a regular file throw DataFileError. A file longer than `most` is not
// read: it throws DataFileError with EOVERFLOW.
std::optional<QByteArray> readDataFileIfPresent(const QString &path, qint64 most = kLargestDataFile);

// A record file's first `size` bytes, fewer where it is shorter, by the
// same rule: what lies beyond the records the program knows is never read.
std::optional<QByteArray> readRecordFileIfPresent(const QString &path, qint64 size);

// Opens an existing data file only to read it, by the same rule: nothing
// when it does not exist; a link, a FIFO, a folder or a device throws
// DataFileError without being followed or waited on. Nothing is created or
// mended.
std::optional<DataFile> openDataFileForReading(const QString &path);

// Closes a file that was read to be replaced. Once the replace took its
// name, its last close gives all of its blocks back to the file system,
// which for long notes takes longer than a user should wait on a closing
// window: such a file is closed on a thread of its own. A file that still
// has a name is closed here and now.
void closeWhenDone(DataFile file);

// Why a file was not taken, in words for a message: "it is a symbolic link",
// "it is not a regular file", "it is larger than the program ever makes it",
// or the system's text for `error`.
QString dataFileRefusalText(int error);

// True when the existing file at `path` can be opened for writing (an own
// file is mended first, as openDataFile would); nothing is created or written.
bool canWriteDataFile(const QString &path);

// Gives every file of a shared folder that the user owns the group's read
// and write rights (files copied in keep the modes they had). Links and
// other users' files are left alone.
void mendSharedFileModes(const QString &folder);

// True when a failure is the refusal of access that openDataFile reports.
bool isAccessRefusal(const DataFileError &error);

// The handler for refused access. The window layer installs one that shows
// the message box; the default writes the message to stderr and ends.
using AccessErrorHandler = std::function<void(const QString &path)>;
void setAccessErrorHandler(AccessErrorHandler handler);

// The text shown when a data file cannot be opened.
QString dataFileAccessMessage();
