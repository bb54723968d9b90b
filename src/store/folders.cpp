#include "store/folders.h"

#include "platform/user_info.h"
#include "store/install_layout.h"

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

QString PrivateDataFolder(const QString &programFolder, const QString &userName, bool create) {
  auto make = [create](const QString &folder) {
    if (create) MakeFolder(folder);
  };
  QString p = SpecialFolderPath();
  if (p != QLatin1String("<bad>")) {
    if (create) QDir().mkpath(p); // a fresh home has no ~/.local/share yet
    p += QLatin1Char('/');
  } else {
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
  make(p);
  return p;
}

Folders resolveFolders(const QString &executableFolder) {
  Folders f;
  f.program = withTrailingSlash(executableFolder);
  // Whoever may write in the common data set's folder administers it, so
  // the probe writes there: beside the program, or for an installed program
  // in the state folder that the package gives to the group telvarin.
  const std::optional<QString> state = installedStateFolder(f.program);
  f.windows = state ? *state : f.program;
  f.common = state ? *state : f.program + QStringLiteral("Data/");
  MakeFolder(f.common);
  f.userName = platform::loginName();

  f.privateData = PrivateDataFolder(f.program, f.userName, true);
  return f;
}
