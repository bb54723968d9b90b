#pragma once
// What the file system under a data folder does for two machines that share
// it: whether the kernel's file notification hears writes made on another
// machine (it never does on a network or FUSE mount: the writes happen on
// the server), and whether the data set's POSIX lock reaches the other
// machines (not on sshfs and other FUSE mounts, not on NFS mounted with
// `nolock` or `local_lock`, not on SMB mounted with `nobrl`).

#include <QString>
#include <QStringList>

struct FolderFileSystem {
  QString type;                        // as the mount table names it: "ext4", "nfs4", "fuse.sshfs"
  bool hearsOtherMachines = true;      // file events cover every writer
  bool locksReachOtherMachines = true; // or only one machine writes it
};

// The judgement from what statfs and the mount table tell: the file
// system's magic number, its type in the mount table and the mount's and
// the super block's options together.
FolderFileSystem judgeFileSystem(unsigned long magic, const QString &mountType, const QStringList &options);

// The judgement for the folder as mounted now; a folder that cannot be
// asked counts as local (the watch then stays on events alone).
FolderFileSystem folderFileSystem(const QString &folder);
