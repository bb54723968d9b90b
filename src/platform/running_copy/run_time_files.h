#pragma once
// Where the files of a running copy live: the dial socket, the start lock
// and the link hand-over file. They are never kept in a data folder, which
// users copy and back up: they go in the user's runtime folder
// ($XDG_RUNTIME_DIR/telvarin) when that is sound, else in a folder of the
// program's own in the user's cache folder (~/.cache/telvarin), private to
// the user either way.

#include <QString>

namespace platform {

// That folder, ending in "/", made (mode 0700) when `create` and missing.
// Empty when no folder of this user's alone can be had: then there are no
// run-time files.
QString runTimeFolder(bool create = true);

// The file `name` in runTimeFolder(), or empty when there is none.
QString runTimeFilePath(const QString &name, bool create = true);

// Removes the file at `path` when the program ends, however it ends but a
// kill: main returning, exit(), or endRunTimeFiles() before _exit(). Only
// the file that is there now goes: one that replaced it meanwhile (another
// copy's) stays.
void removeAtEnd(const QString &path);

// Removes the files removeAtEnd named, now.
void endRunTimeFiles();

} // namespace platform
