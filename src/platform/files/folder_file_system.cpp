#include "platform/files/folder_file_system.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace {

// statfs's f_type of the file systems whose files other machines write
// (linux/magic.h and the file systems' own sources).
constexpr unsigned long kNfs = 0x6969;
constexpr unsigned long kSmb = 0x517B;
constexpr unsigned long kCifs = 0xFF534D42;
constexpr unsigned long kSmb2 = 0xFE534D42;
constexpr unsigned long kFuse = 0x65735546;
constexpr unsigned long kNineP = 0x01021997;
constexpr unsigned long kCeph = 0x00C36400;
constexpr unsigned long kAfs = 0x5346414F;
constexpr unsigned long kKafs = 0x6B414653;
constexpr unsigned long kCoda = 0x73757245;
constexpr unsigned long kGfs2 = 0x01161970;
constexpr unsigned long kOcfs2 = 0x7461636F;

bool hasOption(const QStringList &options, const QString &name) {
  for (const QString &o : options)
    if (o == name) return true;
  return false;
}

QString optionValue(const QStringList &options, const QString &name) {
  const QString prefix = name + QLatin1Char('=');
  for (const QString &o : options)
    if (o.startsWith(prefix)) return o.mid(prefix.size());
  return {};
}

} // namespace

FolderFileSystem judgeFileSystem(unsigned long magic, const QString &mountType, const QStringList &options) {
  FolderFileSystem judged;
  judged.type = mountType;
  switch (magic) {
  case kNfs: {
    judged.hearsOtherMachines = false;
    // `nolock` (NFS 3) and `local_lock=posix|all` keep the locks on this machine.
    const QString local = optionValue(options, QStringLiteral("local_lock"));
    judged.locksReachOtherMachines = !hasOption(options, QStringLiteral("nolock")) && local != QLatin1String("posix") &&
                                     local != QLatin1String("all");
    break;
  }
  case kSmb:
  case kCifs:
  case kSmb2:
    judged.hearsOtherMachines = false;
    judged.locksReachOtherMachines = !hasOption(options, QStringLiteral("nobrl"));
    break;
  case kCeph:
  case kGfs2:
  case kOcfs2:
    // Cluster file systems carry POSIX locks through their own lock service.
    judged.hearsOtherMachines = false;
    break;
  case kFuse:  // sshfs and most FUSE file systems lock only in this machine's kernel
  case kNineP: // 9p has no lock the server enforces between clients
  case kAfs:   // AFS locks whole files only, and advisory at that
  case kKafs:
  case kCoda:
    judged.hearsOtherMachines = false;
    judged.locksReachOtherMachines = false;
    break;
  default: break;
  }
  return judged;
}

namespace {

// The mount table's line for the device the folder is on, the latest
// mounted one where several share it: its type and both option lists.
bool mountOf(dev_t device, QString &type, QStringList &options) {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (!table.open(QIODevice::ReadOnly)) return false;
  // A /proc file tells no size and no end before it is read: read it in
  // one go, bounded (the table of a busy machine is a few hundred KB).
  const QByteArray all = table.read(4 << 20);
  const QByteArray wanted = QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
  bool found = false;
  for (const QByteArray &line : all.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    const int separator = int(fields.indexOf("-"));
    if (separator < 6 || fields.size() < separator + 4 || fields[2] != wanted) continue;
    type = QString::fromLocal8Bit(fields[separator + 1]);
    options = QString::fromLocal8Bit(fields[5]).split(QLatin1Char(','));
    options += QString::fromLocal8Bit(fields[separator + 3]).split(QLatin1Char(','));
    found = true;
  }
  return found;
}

} // namespace

FolderFileSystem folderFileSystem(const QString &folder) {
  const QByteArray native = QFile::encodeName(folder);
  struct statfs fs {};
  struct stat st {};
  if (::statfs(native.constData(), &fs) != 0 || ::stat(native.constData(), &st) != 0) return {};
  QString type;
  QStringList options;
  if (!mountOf(st.st_dev, type, options)) type.clear();
  return judgeFileSystem(static_cast<unsigned long>(fs.f_type), type, options);
}
