/*
 * Reads, writes and checks the sync settings kept in Sync.conf in the private folder, as one
 * key=value line per field. Each value is percent-encoded, so a newline or '=' in it cannot split
 * a line. The helpers give the address book's URL with a trailing slash, the key its password is
 * kept under, and the sentence naming which set follows which server.
 */
#include "sync/sync_settings.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QCoreApplication>
#include <QList>

#include <arpa/inet.h>

namespace {

QByteArray line(const char *key, const QString &value) {
  return QByteArray(key) + '=' + QUrl::toPercentEncoding(value) + '\n';
}

// `host` as QUrl gives it: an address in its normal form, IPv6 without
// brackets. Read with the C library, so that the settings need no network
// library.
bool isLoopback(const QString &host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QByteArray text = host.toLatin1();
  in_addr v4{};
  if (::inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

} // namespace

QByteArray SyncSettings::encode() const {
  return line("url", url) + line("user", user) +
         line("dataset", commonSet ? QStringLiteral("common") : QStringLiteral("private")) +
         line("certificate", QString::fromLatin1(pinnedCertificate));
}

SyncSettings SyncSettings::decode(const QByteArray &bytes) {
  SyncSettings s;
  for (const QByteArray &l : bytes.split('\n')) {
    const qsizetype eq = l.indexOf('=');
    // Lines with no '=' or one at the start are skipped. Unknown keys are ignored, and when a key
    // repeats, its last line wins.
    if (eq <= 0) continue;
    const QByteArray key = l.left(eq).trimmed();
    const QString value = QUrl::fromPercentEncoding(l.mid(eq + 1).trimmed());
    if (key == "url") s.url = value;
    else if (key == "user") s.user = value;
    else if (key == "dataset") s.commonSet = value == QLatin1String("common");
    else if (key == "certificate") s.pinnedCertificate = value.toLatin1();
  }
  return s;
}

QString syncSettingsPath(const QString &privateDataFolder) { return privateDataFolder + QStringLiteral("Sync.conf"); }

SyncSettings loadSyncSettings(const QString &privateDataFolder) {
  try {
    // A file that cannot be read gives the same default settings as a missing one.
    if (const auto bytes = readDataFileIfPresent(syncSettingsPath(privateDataFolder)))
      return SyncSettings::decode(*bytes);
  } catch (const DataFileError &) {
  }
  return {};
}

void saveSyncSettings(const QString &privateDataFolder, const SyncSettings &settings) {
  replaceFileAtomically(syncSettingsPath(privateDataFolder), settings.encode(), FileSharing::Private);
}

std::optional<QString> addressBookUrlProblem(const QString &text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  // The emptiness test comes before the validity test, so a blank field gets its own message
  // rather than "not a web address".
  if (text.trimmed().isEmpty()) return QCoreApplication::translate("SyncSettings", "Enter the address book's address.");
  if (!url.isValid() || url.host().isEmpty())
    return QCoreApplication::translate("SyncSettings", "This is not a web address.");
  if (!url.userInfo().isEmpty())
    return QCoreApplication::translate("SyncSettings", "Enter the user name in its own field, not in the address.");
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return std::nullopt;
  if (scheme == QLatin1String("http")) {
    // Plain http is accepted only for a loopback host, where the password never leaves the
    // machine.
    if (isLoopback(url.host())) return std::nullopt;
    return QCoreApplication::translate("SyncSettings", "Use https: plain http would send the password unprotected.");
  }
  return QCoreApplication::translate("SyncSettings", "The address must start with https://.");
}

QUrl addressBookUrl(const QString &text) {
  QUrl url(text.trimmed());
  if (!url.path().endsWith(QLatin1Char('/'))) url.setPath(url.path() + QLatin1Char('/'));
  return url;
}

QString passwordKey(const SyncSettings &settings) {
  return settings.user + QLatin1Char('@') + addressBookUrl(settings.url).toString();
}

QString keptInStepText(const SyncSettings &settings, bool wholeAddress) {
  if (!settings.configured())
    return QCoreApplication::translate("SyncSettings", "Not set up: no contacts are kept in step with a server.");
  const QString set = settings.commonSet ? QCoreApplication::translate("SyncForm", "Common contacts")
                                         : QCoreApplication::translate("SyncForm", "Private contacts");
  const QUrl url = addressBookUrl(settings.url);
  // The short form names only the host; the whole form gives the full address without any user
  // info.
  const QString server = wholeAddress ? url.toDisplayString(QUrl::RemoveUserInfo) : url.host();
  return QCoreApplication::translate("SyncSettings", "Keeps %1 in step with %2").arg(set, server);
}
