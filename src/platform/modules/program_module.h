#pragma once
// Parts of the program that most runs never use (printing, the address-book
// sync) live in modules of their own, loaded at their first use, so that
// their libraries are not mapped at start. A module is looked for only in
// the program's own places, never where another user could put a library
// of theirs: not the current folder, not a path from the environment.

#include <QString>
#include <QStringList>

namespace platform {

// Where the module `name` may be for a program in `programFolder`, in the
// order tried: beside the program (a build, or a user's own folder), then
// where an installed program keeps its modules.
QStringList programModulePlaces(const QString &programFolder, const QString &name);

// The folder of the running program, read from the kernel's link to it. Safe
// from any thread, unlike QCoreApplication's cached path, which the
// user-interface thread may be filling at the same moment; and it needs no
// application object, as a command-line answer may have none yet.
QString runningProgramFolder();

struct ModuleEntry {
  void *entry = nullptr; // null when the module could not be loaded
  QString error;         // then why, for the log
};

// Loads the module `name` from the first of its places that holds it and
// looks up `entryName` in it. A loaded module stays loaded.
ModuleEntry loadProgramModule(const QString &programFolder, const QString &name, const char *entryName);

} // namespace platform
