#pragma once
// The folders the program keeps beside a data set's files (Deleted/,
// Snapshots/ and the folders inside them): made with the data set's owner,
// group and modes, so that every user of a shared data set may read and
// change them, and nobody else may in a private one.

#include <QString>

namespace recovery {

// Makes the folder `path` (ending in "/") inside the data set in
// `dataFolder` unless it exists. A link or a file where the folder should
// be is never followed or used: it throws DataFileError (ELOOP, ENOTDIR),
// as do other failures but an existing folder.
void makeDataSubfolder(const QString &dataFolder, const QString &path);

// Removes a folder and the plain files in it; links are removed, never
// followed. Failures are ignored: what stays is cleared away next time.
void removeFolderTree(const QString &path);

} // namespace recovery
