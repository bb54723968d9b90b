#include "dialing/links.h"

#include "platform/running_copy/run_time_files.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

void handToLauncher(const Session &session, const QString &link) {
  const QString path = launchFilePath();
  if (path.isEmpty()) return; // no private run-time folder: nowhere to hand it over
  try {
    // Replaced whole rather than written in place: the launcher reads the
    // whole file as the link, and a symbolic link planted under the file's
    // name is replaced, never written through.
    replaceFileAtomically(path, ansi::encode(link), FileSharing::Private);
  } catch (const DataFileError &) {
    return; // the file may still hold an older link: start nothing
  }
  platform::removeAtEnd(path);
  // The launcher reports nothing back; a missing or unstartable one simply
  // opens nothing.
  QProcess::startDetached(launcherPath(session.folders), {});
}

// The characters that would end the address part of a mailto link or change
// what follows it.
QString percentEncodedAddress(const QString &address) {
  QString out;
  out.reserve(address.size());
  for (QChar c : address) {
    switch (c.unicode()) {
    case '%': out += QStringLiteral("%25"); break;
    case '?': out += QStringLiteral("%3F"); break;
    case '&': out += QStringLiteral("%26"); break;
    case '#': out += QStringLiteral("%23"); break;
    default: out += c;
    }
  }
  return out;
}

} // namespace

QString launchFilePath(bool create) { return platform::runTimeFilePath(QStringLiteral("lnch.dat"), create); }

QString launcherPath(const Folders &folders) {
  // Beside the program in a build or a user's own folder; in libexec once installed.
  const QString beside = folders.program + QStringLiteral("lnch2");
  const QString installed = QDir::cleanPath(folders.program + QStringLiteral(TELVARIN_LAUNCHER_FROM_BIN "lnch2"));
  return shortPath(QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed);
}

QString emailLink(const QString &address) {
  static const QString kPrefix = QStringLiteral("mailto:");
  if (address.left(kPrefix.size()).toLower() == kPrefix) return address;
  return kPrefix + percentEncodedAddress(address);
}

QString makerHomePage() { return QStringLiteral("https://") + kMakerHost + QLatin1Char('/'); }

QString makerUpgradesPage() { return QStringLiteral("https://") + kMakerHost + QStringLiteral("/upgrades.htm"); }

void startEmail(const Session &session, const QString &address) { handToLauncher(session, emailLink(address)); }

void openWebLink(const Session &session, const QString &link) { handToLauncher(session, link); }

QString shortPath(const QString &path) { return path; }
