#pragma once
// The folders the program works in. Every folder string ends with "/".

#include <QString>

struct Folders {
  QString program;     // ProgramFolder: where the executable lies
  QString windows;     // WindowsFolder: where the administrator probe writes
  QString common;      // CommonDataFolder: the data set shared by administrators
  QString userName;    // UserName
  QString privateData; // PrivateDataFolder: Dial.ini and the private data set
};

// Creates the folder `path` names (its trailing "/" dropped); failures,
// including an existing folder, are ignored.
void MakeFolder(const QString &path);

QString withTrailingSlash(const QString &folder);

// The per-user application-data folder without a trailing "/", or "<bad>".
QString SpecialFolderPath();

// The per-user data folder for a program in `programFolder`; with `create`
// each missing level is made on the way.
QString PrivateDataFolder(const QString &programFolder, const QString &userName, bool create);

// Resolves and creates the folders for an executable in `executableFolder`.
Folders resolveFolders(const QString &executableFolder);
