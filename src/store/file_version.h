#pragma once
// What tells one version of a file from another without reading it: a file
// replaced whole has another identity, one written in place another time or
// size.

#include <QString>

struct FileVersion {
  qint64 size = -1; // -1: not known
  qint64 modifiedNs = 0;
  quint64 inode = 0, device = 0;
  bool known() const { return size >= 0; }
  bool operator==(const FileVersion &) const = default;
};

struct stat;

// The stamp of a file as the system describes it.
FileVersion fileVersionOf(const struct stat &st);

// The stamp of the regular file at `path` itself (a link is not followed);
// not known when there is none or it cannot be looked at.
FileVersion fileVersionAt(const QString &path);
