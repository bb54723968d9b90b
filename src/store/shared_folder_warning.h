#pragma once
// What a user is told about a data folder on a mount that cannot keep two
// machines from writing at once (sshfs, NFS without its lock service, SMB
// without byte-range locks): the data set's lock then guards only the
// copies on this machine.

#include <QString>

// The type of the folder's mount ("fuse.sshfs", "nfs") where its locks
// stay on this machine; empty for a folder whose locks reach every machine
// that may write it.
QString mountKeepingLocksHere(const QString &folder);

// The notice naming the folder; empty where its locks reach every machine.
QString sharedFolderWarning(const QString &folder);
