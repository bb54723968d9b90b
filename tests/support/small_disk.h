#pragma once
// A real, small file system that can be filled up: a tmpfs mounted on a
// temporary folder (root only). Tests that need a full disk skip with a
// message where it cannot be mounted.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
public:
  explicit SmallDisk(const char *size = "1m") {
    if (::geteuid() != 0 || !dir_.isValid()) return;
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk &) = delete;
  SmallDisk &operator=(const SmallDisk &) = delete;

  bool mounted() const { return mounted_; }
  // The mounted folder, ending in "/".
  QString folder() const { return dir_.path() + "/"; }

  // Fills every free block with a file of its own, so that the next write
  // that needs a block fails with ENOSPC.
  void fill() const {
    const int fd = ::open(QFile::encodeName(folder() + ".filler").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    static const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    for (int n = 1; ::write(fd, block.constData(), 1) > 0; ++n) {
    }
    ::close(fd);
  }
  // Gives the room back.
  void empty() const { QFile::remove(folder() + ".filler"); }

private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};
