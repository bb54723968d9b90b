#pragma once
// The folders the program works in. Every folder string ends with "/".

#include <QString>

struct Folders {
  QString program;     // ProgramFolder: where the executable lies
  QString windows;     // WindowsFolder: where the administrator probe writes
  QString common;      // CommonDataFolder: the data set shared by administrators
  QString userName;    // UserName
  QString privateData; // privateDataFolder: Dial.ini and the private data set
};

// Creates the folder `path` names (its trailing "/" dropped); failures,
// including an existing folder, are ignored.
void makeFolder(const QString &path);

QString withTrailingSlash(const QString &folder);

// The common data set's folder is shared by a group: made setgid and
// group-writable, so that its files keep its group and every member may
// write them. Done where this user owns the folder; failures are ignored.
void prepareSharedFolder(const QString &path);

// The private data set's folder is its user's alone (0700).
void makePrivateFolder(const QString &path);

// The per-user application-data folder without a trailing "/", or "<bad>".
QString specialFolderPath();

// The per-user data folder for a program in `programFolder`; with `create`
// each missing level is made on the way.
QString privateDataFolder(const QString &programFolder, const QString &userName, bool create);

// Resolves and creates the folders for an executable in `executableFolder`.
Folders resolveFolders(const QString &executableFolder);
