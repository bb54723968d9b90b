#include "dialing/links.h"

#include "store/ansi_text.h"
#include "store/data_file.h"

#include <QDir>
#include <QFileInfo>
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

QString LauncherPath(const Folders &folders) {
  // Beside the program in a build or a user's own folder; in libexec once installed.
  const QString beside = folders.program + QStringLiteral("lnch2");
  const QString installed = QDir::cleanPath(folders.program + QStringLiteral(TELVARIN_LAUNCHER_FROM_BIN "lnch2"));
  return ShortPath(QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed);
}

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
