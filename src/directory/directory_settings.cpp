/*
 * Reads, writes and checks the directory settings. encode writes one key=value line per field;
 * decode reads them back in any order, ignores unknown keys and switches off settings that fail
 * directorySettingsProblem. The load and save functions put them in Directory.conf in the given
 * folder. The two problem functions give the user, in words, the first thing wrong, checked in a
 * fixed order.
 */
#include "directory/directory_settings.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace {

QByteArray line(const char *key, const QString &value) {
  return QByteArray(key) + '=' + QUrl::toPercentEncoding(value) + '\n';
}

QString translated(const char *text) { return QCoreApplication::translate("DirectorySettings", text); }

// An attribute's name or numeric OID (RFC 4512 descr / numericoid): anything
// else could change the filter or the request it is written into.
bool isAttributeName(const QString &name) {
  // A name is a letter and up to 63 more letters, digits or hyphens; an OID has two to 32
  // dot-separated numbers.
  static const QRegularExpression descr(QStringLiteral("^[A-Za-z][A-Za-z0-9-]{0,63}$"));
  static const QRegularExpression oid(QStringLiteral("^[0-9]+(\\.[0-9]+){1,31}$"));
  return descr.match(name).hasMatch() || oid.match(name).hasMatch();
}

// "telephoneNumber, ,mobile" gives telephoneNumber and mobile: blank parts are dropped and each
// part trimmed.
QStringList listOf(const QString &value) {
  QStringList list;
  for (const QString &part : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) list << part.trimmed();
  return list;
}

} // namespace

DirectoryAttributes DirectoryAttributes::inetOrgPerson() {
  return {QStringLiteral("cn"),
          {QStringLiteral("telephoneNumber"), QStringLiteral("mobile")},
          QStringLiteral("mail"),
          QStringLiteral("o"),
          QStringLiteral("title")};
}

DirectoryAttributes DirectoryAttributes::windowsDomain() {
  return {QStringLiteral("displayName"),
          {QStringLiteral("telephoneNumber"), QStringLiteral("mobile")},
          QStringLiteral("mail"),
          QStringLiteral("company"),
          QStringLiteral("title")};
}

QStringList DirectoryAttributes::all() const {
  QStringList list;
  // Name first, then numbers, email, organisation and title. Empty ones are skipped, and a repeat
  // differing only in case is dropped with the first spelling kept, so name "mail" with email
  // "Mail" asks once.
  for (const QString &a : QStringList{name} + numbers + QStringList{email, organisation, title})
    if (!a.isEmpty() && !list.contains(a, Qt::CaseInsensitive)) list << a;
  return list;
}

bool DirectorySettings::encrypted() const {
  // Leading spaces and the scheme's case do not matter.
  return startTls || server.trimmed().startsWith(QLatin1String("ldaps://"), Qt::CaseInsensitive);
}

QByteArray DirectorySettings::encode() const {
  // Flags become yes or no and the numbers are joined by commas, as decode reads them.
  return line("on", on ? QStringLiteral("yes") : QStringLiteral("no")) + line("server", server) +
         line("starttls", startTls ? QStringLiteral("yes") : QStringLiteral("no")) + line("base", base) +
         line("bind", bindName) + line("name", attributes.name) +
         line("numbers", attributes.numbers.join(QLatin1Char(','))) + line("email", attributes.email) +
         line("organisation", attributes.organisation) + line("title", attributes.title) +
         line("certificate", QString::fromLatin1(pinnedCertificate));
}

DirectorySettings DirectorySettings::decode(const QByteArray &bytes) {
  DirectorySettings s;
  for (const QByteArray &l : bytes.split('\n')) {
    const qsizetype eq = l.indexOf('=');
    // A line without '=', or with nothing before it, is skipped; a key that appears again
    // overwrites the earlier value.
    if (eq <= 0) continue;
    const QByteArray key = l.left(eq).trimmed();
    // Trimmed before decoding, so an encoded space survives where raw surrounding space does not.
    const QString value = QUrl::fromPercentEncoding(l.mid(eq + 1).trimmed());
    // Anything but "yes" is off.
    if (key == "on") s.on = value == QLatin1String("yes");
    else if (key == "server") s.server = value;
    else if (key == "starttls") s.startTls = value == QLatin1String("yes");
    else if (key == "base") s.base = value;
    else if (key == "bind") s.bindName = value;
    else if (key == "name") s.attributes.name = value;
    else if (key == "numbers") s.attributes.numbers = listOf(value);
    else if (key == "email") s.attributes.email = value;
    else if (key == "organisation") s.attributes.organisation = value;
    else if (key == "title") s.attributes.title = value;
    else if (key == "certificate") {
      // Only 64 lowercase hex digits are kept; anything else leaves no pinned certificate.
      static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
      if (hex.match(value).hasMatch()) s.pinnedCertificate = value.toLatin1();
    }
  }
  // A file another hand changed into something unusable switches the
  // directory off rather than sending a search nobody checked.
  if (!s.configured() || directorySettingsProblem(s)) s.on = false;
  return s;
}

QString directorySettingsPath(const QString &privateDataFolder) {
  return privateDataFolder + QStringLiteral("Directory.conf");
}

DirectorySettings loadDirectorySettings(const QString &privateDataFolder) {
  try {
    // A read failure is taken as a missing file: the default settings, which are off.
    if (const auto bytes = readDataFileIfPresent(directorySettingsPath(privateDataFolder)))
      return DirectorySettings::decode(*bytes);
  } catch (const DataFileError &) {
  }
  return {};
}

void saveDirectorySettings(const QString &privateDataFolder, const DirectorySettings &settings) {
  // The file is replaced whole or not at all; errors go to the caller.
  replaceFileAtomically(directorySettingsPath(privateDataFolder), settings.encode(), FileSharing::Private);
}

std::optional<QString> directoryServerProblem(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return translated(QT_TRANSLATE_NOOP("DirectorySettings", "Enter the server, such as ldaps://ldap.example.org."));
  static const QRegularExpression form(
      QStringLiteral("^(ldaps?)://(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9]([A-Za-z0-9.-]{0,252}))(:([0-9]{1,5}))?/?$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(t);
  if (!m.hasMatch())
    return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                        "%1 is not a directory server: write it as ldap://HOST or ldaps://HOST, "
                                        "with :PORT where it is not the usual one."))
        .arg(t);
  if (!m.captured(5).isEmpty()) {
    const int port = m.captured(5).toInt();
    if (port < 1 || port > 65535)
      return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                          "%1 is not a directory server: its port is no number from 1 "
                                          "to 65535."))
          .arg(t);
  }
  return std::nullopt;
}

std::optional<QString> directorySettingsProblem(const DirectorySettings &s) {
  // The server comes first, then StartTLS, base, control characters, the password rule and the
  // attributes; the first problem is returned.
  if (auto problem = directoryServerProblem(s.server)) return problem;
  if (s.startTls && s.server.trimmed().startsWith(QLatin1String("ldaps://"), Qt::CaseInsensitive))
    return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                        "StartTLS is for an ldap:// server: an ldaps:// server is encrypted already."));
  if (s.base.trimmed().isEmpty())
    return translated(QT_TRANSLATE_NOOP("DirectorySettings", "Enter the search base, such as dc=example,dc=org."));
  for (const QString &text : {s.base, s.bindName})
    for (const QChar c : text)
      if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                            "The search base and the bind name cannot hold a line end or a control "
                                            "character."));
  // A password goes to the server only inside an encrypted connection,
  // where nobody on the way can read it.
  if (!s.bindName.trimmed().isEmpty() && !s.encrypted())
    return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                        "A password is sent only over an encrypted connection: use an ldaps:// "
                                        "server or StartTLS, or leave the bind name empty to search anonymously."));
  if (s.attributes.name.isEmpty())
    return translated(QT_TRANSLATE_NOOP("DirectorySettings", "Enter the attribute that holds a person's name."));
  // Every attribute asked for is checked, each number attribute included; empty ones were left out
  // by all().
  for (const QString &a : s.attributes.all())
    if (!isAttributeName(a))
      return translated(QT_TRANSLATE_NOOP("DirectorySettings",
                                          "%1 is not an attribute name: use letters, digits and hyphens, starting "
                                          "with a letter."))
          .arg(a);
  return std::nullopt;
}

QString directoryPasswordKey(const DirectorySettings &settings) {
  return QStringLiteral("directory:") + settings.bindName.trimmed() + QLatin1Char('@') +
         settings.server.trimmed().toLower();
}
