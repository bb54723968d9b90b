#include "editor/notes_fingerprint.h"

#include "store/data_file.h"

#include <QDateTime>
#include <QHashFunctions>

namespace {
// The hash only compares the bytes of one run of the program with others
// of the same run.
constexpr size_t kSeed = 0x5eed;
constexpr qint64 kRecentNs = 2'000'000'000;
} // namespace

NotesFingerprint fingerprintOf(const QByteArray &bytes, FileVersion stamp) {
  // A file written in the last moments may be written again within the
  // same tick of the file system's clock, its time unchanged: its stamp
  // cannot tell, its bytes will.
  const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
  if (stamp.known() && nowNs - stamp.modifiedNs < kRecentNs) stamp = {};
  return NotesFingerprint{bytes.size(), qHashBits(bytes.constData(), size_t(bytes.size()), kSeed), stamp};
}

bool holdsSameBytes(const NotesFingerprint &loaded, const QByteArray &bytes) {
  return bytes.size() == loaded.size && qHashBits(bytes.constData(), size_t(bytes.size()), kSeed) == loaded.hash;
}

QByteArray notesFileBytesAt(const QString &path) {
  try {
    return readDataFileIfPresent(path).value_or(QByteArray());
  } catch (const DataFileError &) {
    return {};
  }
}

bool notesFileUnchanged(const QString &path, const NotesFingerprint &loaded) {
  const FileVersion now = fileVersionAt(path);
  if (now.known()) {
    // A file that showed no notes may be one the user cannot read (another
    // member's), which still shows none: its bytes decide.
    if (now.size != loaded.size && loaded.size != 0) return false;
    if (loaded.stamp.known() && now == loaded.stamp) return true;
  } else if (loaded.size == 0) {
    return true; // nothing there, or nothing readable: no notes, as shown
  }
  return holdsSameBytes(loaded, notesFileBytesAt(path));
}
