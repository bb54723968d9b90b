#pragma once
// Where the office directory is and what its entries are called: the
// server, how the connection is secured, the base the search starts from,
// the name the program binds with, and which attributes hold a person's
// name, numbers, email, organisation and title. Kept in "Directory.conf" in
// the private data folder, the user's alone. The bind password is never
// here: it lives in the desktop's secret store under directoryPasswordKey().

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct DirectoryAttributes {
  QString name;
  QStringList numbers;
  QString email;
  QString organisation;
  QString title;
  bool operator==(const DirectoryAttributes &) const = default;

  // OpenLDAP's inetOrgPerson, and the directory of a Windows domain.
  static DirectoryAttributes inetOrgPerson();
  static DirectoryAttributes windowsDomain();
  // Every attribute the search asks for, each once.
  QStringList all() const;
};

struct DirectorySettings {
  bool on = false;
  QString server;        // ldap://host[:port] or ldaps://host[:port]
  bool startTls = false; // ldap:// made secure before anything is sent
  QString base;          // dc=example,dc=org
  QString bindName;      // empty: the search is anonymous
  DirectoryAttributes attributes = DirectoryAttributes::inetOrgPerson();
  QByteArray pinnedCertificate; // SHA-256 hex of a certificate the user trusted
  bool operator==(const DirectorySettings &) const = default;

  bool configured() const { return !server.isEmpty() && !base.isEmpty(); }
  // The connection is encrypted from before the bind to the end.
  bool encrypted() const;
  QByteArray encode() const;
  static DirectorySettings decode(const QByteArray &bytes);
};

QString directorySettingsPath(const QString &privateDataFolder);
// Off, with the defaults, when the file is missing or unreadable.
DirectorySettings loadDirectorySettings(const QString &privateDataFolder);
// Replaced whole, the user's alone. Failures throw DataFileError.
void saveDirectorySettings(const QString &privateDataFolder, const DirectorySettings &settings);

// Why `text` cannot be the directory's server, in words for the user, or
// nothing: ldap:// or ldaps://, a host, an optional port, nothing more.
std::optional<QString> directoryServerProblem(const QString &text);
// Why the settings as a whole cannot be used, or nothing. A bind name on a
// connection that is not encrypted is one: its password would go in clear.
std::optional<QString> directorySettingsProblem(const DirectorySettings &settings);

// The key the bind password is kept under in the secret store.
QString directoryPasswordKey(const DirectorySettings &settings);
