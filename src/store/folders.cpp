#include "store/folders.h"

#include "platform/user_info.h"

#include <QDir>

void MakeFolder(const QString &path) {
  QString folder = path;
  if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  if (!folder.isEmpty()) QDir().mkdir(folder);
}

QString withTrailingSlash(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString SpecialFolderPath() {
  const QString home = platform::userDataHome();
  return home.isEmpty() ? QStringLiteral("<bad>") : home;
}

Folders resolveFolders(const QString &executableFolder) {
  Folders f;
  f.program = withTrailingSlash(executableFolder);
  // Whoever may write in the program's folder administers the common data
  // set that lies in it, so the probe writes there.
  f.windows = f.program;
  f.common = f.program + QStringLiteral("Data/");
  MakeFolder(f.common);
  f.userName = platform::loginName();

  QString p = SpecialFolderPath();
  if (p != QLatin1String("<bad>")) {
    QDir().mkpath(p); // a fresh home has no ~/.local/share yet
    p += QLatin1Char('/');
  } else {
    p = f.program + QStringLiteral("Documents and Settings/");
    MakeFolder(p);
    p += (f.userName.isEmpty() ? QStringLiteral("All Users") : f.userName) + QLatin1Char('/');
    MakeFolder(p);
    p += QStringLiteral("Application Data/");
    MakeFolder(p);
  }
  p += QStringLiteral("Orvane Software/");
  MakeFolder(p);
  p += QStringLiteral("Telvarin_Data/");
  MakeFolder(p);
  f.privateData = p;
  return f;
}
