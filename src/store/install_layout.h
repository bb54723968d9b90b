#pragma once
// Where an installed program keeps what a program run from a build keeps
// beside itself. Nobody writes beside an installed executable (/usr/bin), so the
// common data set lives in a state folder (/var/lib/telvarin), whose group
// administers it. A program run from a build or from a user's own folder
// keeps Data/ beside itself.

#include <QString>

#include <optional>

// The state folder, ending in "/", when `programFolder` is the installed
// binary folder: below the root itself, or below a folder the package was
// unpacked into, whose state folder then lies below that same folder.
std::optional<QString> installedStateFolder(const QString &programFolder);

// The same for a given install layout; the program's is fixed at build time.
std::optional<QString> installedStateFolder(const QString &programFolder, const QString &installedBinFolder,
                                            const QString &stateFolder);
