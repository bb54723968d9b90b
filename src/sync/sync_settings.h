#pragma once
// Where the data set syncs to: the address book's URL, the user name, which
// data set follows it, and the certificate the user chose to trust. Kept in
// "Sync.conf" in the private data folder (Dial.ini keeps its 42 bytes). The
// password is never here: it lives in the desktop's secret store.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

struct SyncSettings {
  QString url;
  QString user;
  bool commonSet = false; // which data set follows the address book
  // SHA-256 of the one certificate the user trusted after seeing it, hex.
  QByteArray pinnedCertificate;
  bool operator==(const SyncSettings &) const = default;

  bool configured() const { return !url.isEmpty(); }
  QByteArray encode() const;
  static SyncSettings decode(const QByteArray &bytes);
};

QString syncSettingsPath(const QString &privateDataFolder);
// Nothing configured when the file is missing or unreadable.
SyncSettings loadSyncSettings(const QString &privateDataFolder);
// Replaced whole, the user's alone. Failures throw DataFileError.
void saveSyncSettings(const QString &privateDataFolder, const SyncSettings &settings);

// Why `url` cannot be an address book's address, in words for the user, or
// nothing when it can: https anywhere, plain http only to this machine, so
// the password never crosses a network in clear.
std::optional<QString> addressBookUrlProblem(const QString &url);

// The URL as requests use it: a collection's path ends with "/".
QUrl addressBookUrl(const QString &url);

// Which set is kept in step with which server, in words: the whole
// address for a window, the server's name alone for the tray's tip. Says
// so when nothing is set up.
QString keptInStepText(const SyncSettings &settings, bool wholeAddress);

// The key the password is kept under in the secret store.
QString passwordKey(const SyncSettings &settings);
