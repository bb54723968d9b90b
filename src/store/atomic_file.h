#pragma once
// Replacing a file of a data set as a whole. Every file that is rewritten
// whole (notes, settings, a whole group file) is saved this way, so that a
// kill, a crash or a full disk at any instant leaves either the old file or
// the new one, never a torn, empty or mixed file:
//
//   1. a temporary file with a unique name is created beside the target
//      (O_CREAT|O_EXCL, so two savers never share one and a planted link is
//      never followed);
//   2. the new bytes are written to it and forced to the disk;
//   3. it is renamed over the target, which swaps the two in one step;
//   4. the folder is forced to the disk, so the rename lasts.
//
// Any failure removes the temporary file (only the one this call made) and
// reaches the caller as DataFileError; the old file stays as it was.

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Who may use a data file: the common data set is shared by a group, the
// private one belongs to its user alone.
enum class FileSharing { Private, Shared };

// The sharing of the files in `folder`: a folder whose group may write in it
// (the common data set's) holds shared files, any other private ones.
FileSharing sharingOfFolder(const QString &folder);

// A data file's permission bits: the user's alone (0600), or also its
// group's (0660) whatever the saver's umask.
mode_t dataFileMode(FileSharing sharing);

// Gives the file open as `fd` the group of `folder`, as far as the user is a
// member of it; a setgid folder does this by itself, another shared one not.
void giveFolderGroup(int fd, const QString &folder);

// The points of a replace between which it can be interrupted. Tests kill a
// child process or throw at each of them.
enum class ReplaceStep { CreateTemporary, Write, Sync, Rename, SyncFolder, Done };
using ReplaceStepHook = std::function<void(ReplaceStep)>;

// Whether step 4 is done by the replace itself, or left to a caller that
// replaces many files of one folder and forces the folder once at the end
// (each file is whole or absent after a kill either way; only what lasts
// through a power loss waits for that one step).
enum class FolderSync { Now, ByCaller };

// Whether step 2 forces the new bytes to the disk before the rename, or a
// caller that must not wait for the disk forces them right after, off the
// user's path (the file is whole or absent after a kill either way).
enum class FileSync { Now, ByCaller };

// New contents given a piece at a time to the sink, for a file too large to
// be held whole. A source that throws leaves the old file as it was.
using ByteSink = std::function<void(const char *bytes, qint64 size)>;
using ByteSource = std::function<void(const ByteSink &sink)>;

// Replaces the file at `path` by `bytes` as described above. A shared file
// gets the folder's group and is group-writable; a private one is 0600.
// `beforeStep`, when given, runs before each step and once when done.
void replaceFileAtomically(const QString &path, const QByteArray &bytes, FileSharing sharing,
                           const ReplaceStepHook &beforeStep = {}, FolderSync folderSync = FolderSync::Now,
                           FileSync fileSync = FileSync::Now);

// The same for contents that `source` writes a piece at a time.
void replaceFileAtomically(const QString &path, const ByteSource &source, FileSharing sharing,
                           const ReplaceStepHook &beforeStep = {}, FolderSync folderSync = FolderSync::Now,
                           FileSync fileSync = FileSync::Now);

// Forces a folder's entries (the renames made in it) to the disk.
void syncFolder(const QString &folder);

// The same, with the sharing taken from the target's folder.
void replaceFileAtomically(const QString &path, const QByteArray &bytes);

// True for the name of a temporary file of a replace ("<target>.new-<pid>-XXXXXX").
// The name keeps the target's own name in front, so a temporary file of a
// notes file goes wherever its group's files go.
bool isPendingFileName(const QString &fileName);

// Removes from `folder` the temporary files that this user's saves left
// behind when they were killed: those whose saving process no longer runs.
// Files of live saves, and other users' files, are left alone. Returns how
// many were removed.
int removeStalePendingFiles(const QString &folder);
