#pragma once
// Writing a file the user names for an export (contacts, calls): never onto
// the program's own files, never through a link, and whole or not at all.
//
// The file is written to a temporary file beside it and renamed over it, as
// a data file is saved: a kill leaves the old file or the new one. A target
// that is a symbolic link (dangling or not) is refused with its name, so
// that an export never writes, or makes, a file somewhere else.

#include <QByteArray>
#include <QString>
#include <QStringList>

// What an export must leave alone: every file inside `folders` (the data
// sets with their Deleted/ and Snapshots/, the run-time files) and the
// program's `files` (the program, its launcher and modules).
struct OwnFiles {
  QStringList folders;
  QStringList files;
};

// Why `path` may not take an export, in words for the user; empty when it may.
QString exportTargetRefusal(const QString &path, const OwnFiles &own);

// Writes `bytes` to `path` as described above: why it was not written, or
// empty when it was.
QString writeExportFile(const QString &path, const QByteArray &bytes, const OwnFiles &own);

// The program's own files for the overloads below, set once as the program
// starts (before any window could export).
void setOwnFiles(const OwnFiles &own);
QString exportTargetRefusal(const QString &path);
QString writeExportFile(const QString &path, const QByteArray &bytes);
