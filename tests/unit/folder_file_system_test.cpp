// Which data folders the watch must stamp because file events miss other
// machines' writes, and on which two machines cannot be kept from writing
// at once, from what statfs and the mount table say.

#include "platform/files/folder_file_system.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char *what;
  unsigned long magic;
  const char *type;
  const char *options;
  bool hears;
  bool locks;
};

const Case kCases[] = {
    {"ext4", 0xEF53, "ext4", "rw,relatime", true, true},
    {"tmpfs", 0x01021994, "tmpfs", "rw,nosuid", true, true},
    {"overlay", 0x794C7630, "overlay", "rw,lowerdir=/a", true, true},
    {"NFS 4", 0x6969, "nfs4", "rw,relatime,vers=4.2,local_lock=none,addr=10.0.0.1", false, true},
    {"NFS 3 with nolock", 0x6969, "nfs", "rw,vers=3,nolock,addr=10.0.0.1", false, false},
    {"NFS with local POSIX locks", 0x6969, "nfs", "rw,vers=3,local_lock=posix", false, false},
    {"NFS with all locks local", 0x6969, "nfs4", "rw,local_lock=all", false, false},
    {"NFS with local flock only", 0x6969, "nfs4", "rw,local_lock=flock", false, true},
    {"SMB 3", 0xFE534D42, "cifs", "rw,vers=3.1.1,cache=strict", false, true},
    {"CIFS", 0xFF534D42, "cifs", "rw,vers=1.0", false, true},
    {"SMB with nobrl", 0xFE534D42, "smb3", "rw,nobrl", false, false},
    {"sshfs", 0x65735546, "fuse.sshfs", "rw,user_id=0", false, false},
    {"bindfs", 0x65735546, "fuse", "rw", false, false},
    {"9p", 0x01021997, "9p", "rw,trans=virtio", false, false},
    {"CephFS", 0x00C36400, "ceph", "rw,name=admin", false, true},
    {"a nolock option on a local disk means nothing", 0xEF53, "ext4", "rw,nolock", true, true},
};

TEST(FolderFileSystem, EventsAndLocksFollowTheFileSystemAndItsMountOptions) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.what);
    const FolderFileSystem judged =
        judgeFileSystem(c.magic, QString::fromLatin1(c.type), QString::fromLatin1(c.options).split(QLatin1Char(',')));
    EXPECT_EQ(judged.hearsOtherMachines, c.hears);
    EXPECT_EQ(judged.locksReachOtherMachines, c.locks);
    EXPECT_EQ(judged.type, QString::fromLatin1(c.type));
  }
}

TEST(FolderFileSystem, AFolderOnThisMachinesDiskIsAskedForReal) {
  const QTemporaryDir dir;
  const FolderFileSystem judged = folderFileSystem(dir.path());
  EXPECT_FALSE(judged.type.isEmpty()) << "the mount table did not name the folder's file system";
  // A missing folder counts as local: the watch then stays on events.
  EXPECT_TRUE(folderFileSystem(dir.path() + "/missing").hearsOtherMachines);
}

} // namespace
