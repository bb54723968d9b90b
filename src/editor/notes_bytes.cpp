/*
 * Serves a notes file's bytes either from an array held whole or from an open DataFile read one
 * aligned stretch at a time into a single reused buffer; short reads and a changed stamp both make
 * intact() false.
 */
#include "editor/notes_bytes.h"

#include <algorithm>

NotesBytes::NotesBytes(QByteArray bytes, qsizetype stretch)
    : held_(std::move(bytes)), heldFrom_(0), size_(held_.size()), stretch_(stretch) {}

NotesBytes::NotesBytes(DataFile file, FileVersion opened, qsizetype stretch)
    : file_(std::move(file)), opened_(opened), size_(opened.size), stretch_(stretch) {}

NotesBytes::~NotesBytes() {
  if (file_) closeWhenDone(std::move(*file_));
}

NotesBytes NotesBytes::at(const QString &path, qsizetype stretch) {
  try {
    if (std::optional<DataFile> file = openDataFileForReading(path)) {
      const FileVersion opened = file->version();
      // A file over kLargestDataFile, a failed open, or any DataFileError falls through to empty
      // held bytes.
      if (opened.size <= kLargestDataFile) return NotesBytes(std::move(*file), opened, stretch);
    }
  } catch (const DataFileError &) {
  }
  return NotesBytes(QByteArray(), stretch);
}

ByteStretch NotesBytes::stretchAt(qsizetype offset) {
  if (offset < 0 || offset >= size_) {
    short_ = true; // only a file that changed under the walk leads here
    return {offset, {}};
  }
  // With a 1048576-byte stretch, offset 1500000 rounds down to 1048576, and the length is cut at
  // the end of the file.
  const qsizetype from = offset - offset % stretch_;
  const qsizetype length = std::min(stretch_, size_ - from);
  if (!file_) return {from, QByteArrayView(held_.constData() + from, length)};
  // For a file, heldFrom_ starts at -1, so the first request always reads.
  if (heldFrom_ != from) {
    held_.resize(stretch_);
    qsizetype got = 0;
    try {
      got = file_->readInto(from, held_.data(), length);
    } catch (const DataFileError &) {
    }
    if (got < length) short_ = true;
    held_.resize(got);
    heldFrom_ = from;
  }
  return {from, QByteArrayView(held_)};
}

bool NotesBytes::intact() const {
  if (short_) return false;
  if (!file_) return true;
  try {
    return file_->version() == opened_;
  } catch (const DataFileError &) {
    return false;
  }
}
