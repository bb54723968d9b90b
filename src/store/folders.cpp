/*
 * Works out and creates the folders the program works in: the program folder, the folder where the
 * administrator probe writes, the common data set and the per-user private data set.
 * resolveFolders puts them together; the other functions each make one folder or adjust its modes,
 * and they ignore failures.
 */
#include "store/folders.h"

#include "platform/desktop/user_info.h"
#include "store/install_layout.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

void makeFolder(const QString &path) {
  QString folder = path;
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  // A path of just "/" becomes empty and makes nothing.
  if (!folder.isEmpty()) QDir().mkdir(folder);
}

void prepareSharedFolder(const QString &path) {
  makeFolder(path);
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return;
  // For example 0755 becomes 02775: setgid is added, owner and group get every right, and the
  // other bits are kept; chmod runs only when something changes.
  const mode_t wanted = (st.st_mode & 07777) | S_ISGID | S_IRWXU | S_IRWXG;
  if (wanted != (st.st_mode & 07777)) (void)::chmod(native.constData(), wanted);
}

void makePrivateFolder(const QString &path) {
  QString folder = path;
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  const QByteArray native = QFile::encodeName(folder);
  (void)::mkdir(native.constData(), 0700);
  struct stat st {};
  if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0077))
    (void)::chmod(native.constData(), st.st_mode & 07700);
}

QString withTrailingSlash(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString specialFolderPath() {
  const QString home = platform::userDataHome();
  return home.isEmpty() ? QStringLiteral("<bad>") : home;
}

QString privateDataFolder(const QString &programFolder, const QString &userName, bool create) {
  auto make = [create](const QString &folder) {
    if (create) makeFolder(folder);
  };
  QString p = specialFolderPath();
  if (p != QLatin1String("<bad>")) {
    if (create) QDir().mkpath(p); // a fresh home has no ~/.local/share yet
    p += QLatin1Char('/');
  } else {
    // With no per-user data home the folders go under the program folder, for an empty user name
    // under "Documents and Settings/All Users/Application Data/".
    p = programFolder + QStringLiteral("Documents and Settings/");
    make(p);
    p += (userName.isEmpty() ? QStringLiteral("All Users") : userName) + QLatin1Char('/');
    make(p);
    p += QStringLiteral("Application Data/");
    make(p);
  }
  p += QStringLiteral("Orvane Software/");
  make(p);
  p += QStringLiteral("Telvarin_Data/");
  if (create) makePrivateFolder(p);
  return p;
}

Folders resolveFolders(const QString &executableFolder) {
  Folders f;
  f.program = withTrailingSlash(executableFolder);
  // Whoever may write in the common data set's folder administers it, so
  // the probe writes there: beside the program, or for an installed program
  // in the state folder that the package gives to the group telvarin.
  const std::optional<QString> state = installedStateFolder(f.program);
  // An installed program uses the state folder both for the probe and for the common data set;
  // otherwise the common set is "Data/" beside the executable.
  f.windows = state ? *state : f.program;
  f.common = state ? *state : f.program + QStringLiteral("Data/");
  makeFolder(f.common);
  f.userName = platform::loginName();

  f.privateData = privateDataFolder(f.program, f.userName, true);
  return f;
}
