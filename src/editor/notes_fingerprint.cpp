#include "editor/notes_fingerprint.h"

#include <QDateTime>
#include <QHashFunctions>

#include <algorithm>

namespace {
// The hash only compares the bytes of one run of the program with others
// of the same run.
constexpr size_t kSeed = 0x5eed;
constexpr qint64 kRecentNs = 2'000'000'000;
// The bytes are hashed a block at a time wherever the pieces they come in end.
constexpr qsizetype kHashBlock = 64 * 1024;
} // namespace

void NotesHash::addBlock(const char *block) {
  hash_ = qHashMulti(kSeed, hash_, qHashBits(block, size_t(kHashBlock), kSeed));
}

void NotesHash::add(const char *bytes, qsizetype size) {
  while (size > 0) {
    if (pending_.isEmpty() && size >= kHashBlock) {
      addBlock(bytes);
      bytes += kHashBlock;
      size -= kHashBlock;
      continue;
    }
    const qsizetype taken = std::min(size, kHashBlock - pending_.size());
    pending_.append(bytes, taken);
    bytes += taken;
    size -= taken;
    if (pending_.size() == kHashBlock) {
      addBlock(pending_.constData());
      pending_.resize(0);
    }
  }
}

size_t NotesHash::value() const {
  return qHashMulti(kSeed, hash_, qHashBits(pending_.constData(), size_t(pending_.size()), kSeed));
}

NotesFingerprint fingerprintOf(const QByteArray &bytes, FileVersion stamp) {
  // A file written in the last moments may be written again within the
  // same tick of the file system's clock, its time unchanged: its stamp
  // cannot tell, its bytes will.
  const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
  if (stamp.known() && nowNs - stamp.modifiedNs < kRecentNs) stamp = {};
  NotesHash hash;
  hash.add(bytes.constData(), bytes.size());
  return NotesFingerprint{bytes.size(), hash.value(), stamp};
}

bool holdsSameBytes(const NotesFingerprint &loaded, const QByteArray &bytes) {
  NotesBytes held(bytes);
  return holdsSameBytes(loaded, held);
}

bool holdsSameBytes(const NotesFingerprint &loaded, NotesBytes &bytes) {
  if (bytes.size() != loaded.size) return false;
  // The very file read, not written since: as notesFileUnchanged trusts it.
  if (loaded.stamp.known() && bytes.opened() == loaded.stamp) return bytes.intact();
  NotesHash hash;
  const bool whole = bytes.walk(0, bytes.size(), [&](QByteArrayView s) { hash.add(s.data(), s.size()); });
  return whole && bytes.intact() && hash.value() == loaded.hash;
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
  NotesBytes bytes = NotesBytes::at(path);
  return holdsSameBytes(loaded, bytes);
}
