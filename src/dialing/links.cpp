#include "dialing/links.h"

#include "store/ansi_text.h"
#include "store/data_file.h"

#include <QProcess>

namespace {

void handToLauncher(const Session &session, const QString &link) {
  {
    DataFile file = OpenDataFile(LaunchFilePath(session.folders));
    // The launcher reads the whole file as the link: a shorter link must not
    // keep the tail of the one before it.
    file.truncate();
    file.write(0, ansi::encode(link));
  }
  // The launcher reports nothing back; a missing or unstartable one simply
  // opens nothing.
  QProcess::startDetached(LauncherPath(session.folders), {});
}

} // namespace

QString LaunchFilePath(const Folders &folders) { return folders.privateData + QStringLiteral("lnch.dat"); }

QString LauncherPath(const Folders &folders) { return ShortPath(folders.program + QStringLiteral("lnch2")); }

QString EmailLink(const QString &address) {
  static const QString kPrefix = QStringLiteral("mailto:");
  if (address.left(kPrefix.size()).toLower() == kPrefix) return address;
  return kPrefix + address;
}

QString MakerHomePage() { return QStringLiteral("https://") + kMakerHost + QLatin1Char('/'); }

QString MakerUpgradesPage() { return QStringLiteral("https://") + kMakerHost + QStringLiteral("/upgrades.htm"); }

void StartEmail(const Session &session, const QString &address) { handToLauncher(session, EmailLink(address)); }

void OpenWebLink(const Session &session, const QString &link) { handToLauncher(session, link); }

QString ShortPath(const QString &path) { return path; }
