#pragma once
// A notes file's bytes read a stretch at a time at their place in the file,
// so that long notes are checked, compared and copied without being held
// whole beside the box's own text. While the file is read, another program
// may write it in place or cut it short: a read that comes short, or a file
// whose stamp moved since it was opened, makes the bytes no longer intact,
// and what was read of them must not be saved.

#include "store/data_file.h"
#include "store/file_version.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <optional>

// A stretch of the bytes and the offset it starts at.
struct ByteStretch {
  qsizetype from = 0;
  QByteArrayView bytes;
};

class NotesBytes {
public:
  static constexpr qsizetype kStretch = qsizetype(1) << 20;

  // Bytes already held whole; each stretch is a view into them.
  explicit NotesBytes(QByteArray bytes = {}, qsizetype stretch = kStretch);
  // The notes file at `path`, read as it is walked. A missing file, or one
  // that cannot be read (a link, a folder, another member's file, one longer
  // than kLargestDataFile), holds no bytes, as it showed none.
  static NotesBytes at(const QString &path, qsizetype stretch = kStretch);
  NotesBytes(NotesBytes &&) = default;
  // A file that a save replaced meanwhile is let go off the user's path.
  ~NotesBytes();

  qsizetype size() const { return size_; }
  qsizetype stretchLength() const { return stretch_; }
  // The stretch that holds `offset`: it starts where `offset` rounds down
  // to a multiple of the stretch length. Where the file shrank under the
  // walk it is shorter than that, or empty, and the bytes are not intact.
  // A file's stretch lasts until the next one is asked for.
  ByteStretch stretchAt(qsizetype offset);
  // Gives the bytes from `from` to `to` to `take` a stretch at a time;
  // false when they could not all be read.
  template <class Take> bool walk(qsizetype from, qsizetype to, Take take) {
    for (qsizetype at = from; at < to;) {
      const ByteStretch s = stretchAt(at);
      const qsizetype end = std::min(s.from + s.bytes.size(), to);
      if (end <= at) return false;
      take(s.bytes.sliced(at - s.from, end - at));
      at = end;
    }
    return true;
  }
  // True while every read gave what the size promised and the file still
  // has the stamp it had when it was opened.
  bool intact() const;
  // The stamp of the file when it was opened; not known for bytes held.
  FileVersion opened() const { return file_ ? opened_ : FileVersion{}; }

private:
  NotesBytes(DataFile file, FileVersion opened, qsizetype stretch);

  std::optional<DataFile> file_; // none: the bytes are held
  FileVersion opened_;
  QByteArray held_; // the bytes, or the file's last stretch read
  qsizetype heldFrom_ = -1;
  qsizetype size_ = 0;
  qsizetype stretch_;
  bool short_ = false;
};
