/*
 * Loads the directory module from the program's folder and calls its exported entry for a new
 * connection. When loading fails, the reason goes to standard error and the caller gets null.
 */
#include "directory/directory_module.h"

#include "platform/modules/program_module.h"

#include <QCoreApplication>

#include <cstdio>

QString directoryModuleName() { return QStringLiteral("telvarin-directory.so"); }

QString noDirectorySupportMessage() {
  return QCoreApplication::translate("DirectoryModule",
                                     "Telvarin's office directory support (%1) is missing or damaged. Install "
                                     "Telvarin again to search the office directory.")
      .arg(directoryModuleName());
}

std::unique_ptr<DirectoryConnection> directoryConnectionFrom(const QString &programFolder) {
  const platform::ModuleEntry module =
      platform::loadProgramModule(programFolder, directoryModuleName(), kDirectoryConnectionEntry);
  if (!module.entry) {
    std::fprintf(stderr, "telvarin: the office directory support cannot be loaded: %s\n", qPrintable(module.error));
    return nullptr;
  }
  // The entry hands back a raw pointer; wrapping it here gives ownership to the caller.
  return std::unique_ptr<DirectoryConnection>(reinterpret_cast<NewDirectoryConnection>(module.entry)());
}
