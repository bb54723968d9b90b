#pragma once
// What one stat of a path says about its file without reading it: enough
// to tell that another machine wrote, replaced, made or removed it where
// no file event says so.

#include <QString>

#include <cstdint>

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t changedNs = 0;  // status change: a rename or a write
  std::int64_t modifiedNs = 0; // a server may keep only this one exactly

  bool operator==(const FileStamp &) const = default;
};

// One fstatat of `path`, not following a link (a planted link is stamped
// as itself).
FileStamp stampOf(const QString &path);
