#include "editor/notes_file_feed.h"

#include "editor/notes_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {
// Taken bytes are given back in runs of at least this many.
constexpr qsizetype kReleaseFrom = 1024 * 1024;
} // namespace

NotesFileFeed::NotesFileFeed(QByteArray fileBytes) : bytes_(std::move(fileBytes)) {
  bytes_.detach(); // its pages are given back: no one else may read them
}

QString NotesFileFeed::take(qsizetype most) {
  if (atEnd()) return {};
  qsizetype end = std::min(bytes_.size(), at_ + std::max<qsizetype>(most, 1));
  if (bytes_[end - 1] == '\r' && end < bytes_.size() && bytes_[end] == '\n') ++end;
  QString text;
  text.reserve(end - at_);
  appendNotesText(text, bytes_.constData() + at_, end - at_);
  at_ = end;
  releaseTaken();
  return text;
}

QString NotesFileFeed::rest() const {
  QString text;
  text.reserve(bytes_.size() - at_);
  appendNotesText(text, bytes_.constData() + at_, bytes_.size() - at_);
  return text;
}

void NotesFileFeed::releaseTaken() {
  // Only pages wholly inside the bytes, and only of bytes never read
  // again: the feed reads forward.
  static const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
  const auto start = std::uintptr_t(bytes_.constData());
  const std::uintptr_t from = (start + std::uintptr_t(releasedUpTo_) + page - 1) / page * page;
  const std::uintptr_t to = (start + std::uintptr_t(at_)) / page * page;
  if (to <= from || to - from < std::uintptr_t(kReleaseFrom)) return;
  // The pages read as zeros if ever touched again; they never are, and the
  // allocator writes its own data only outside them or after the bytes are freed.
  if (::madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED) == 0) releasedUpTo_ = qsizetype(to - start);
}
