/*
 * Reads, writes and checks the phone system settings kept in Phone.conf. Each field is one
 * key=value line with a percent-encoded value. Decoding skips unknown keys and any value out of
 * range, keeping the defaults, and falls back to the modem when the settings are not complete. The
 * address checks, the login user, the domain and the password key all split the account address
 * the same way through addressPart.
 */
#include "phone/phone_settings.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace {

QByteArray line(const char *key, const QString &value) {
  // Percent-encoding turns '=' and line ends inside a value into %3D and %0A, so decode's split on
  // '\n' and its first '=' stay unambiguous.
  return QByteArray(key) + '=' + QUrl::toPercentEncoding(value) + '\n';
}

QString translated(const char *text) { return QCoreApplication::translate("PhoneSettings", text); }

// What follows "sip:" up to its parameters: [user@]host[:port].
QString addressPart(const QString &sipAddress) {
  const QString text = sipAddress.trimmed();
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  return text.mid(colon + 1).section(QLatin1Char(';'), 0, 0);
}

QString connectByName(PhoneConnectBy way) {
  switch (way) {
  case PhoneConnectBy::Transfer: return QStringLiteral("transfer");
  case PhoneConnectBy::ThirdParty: return QStringLiteral("third-party");
  case PhoneConnectBy::Automatic: break;
  }
  // Automatic, and any value outside the enum, is written as "automatic".
  return QStringLiteral("automatic");
}

bool isSips(const QString &address) {
  return address.trimmed().startsWith(QLatin1String("sips:"), Qt::CaseInsensitive);
}

} // namespace

QString PhoneSettings::loginUser() const {
  if (!user.isEmpty()) return user;
  const QString part = addressPart(account);
  return part.contains(QLatin1Char('@')) ? part.section(QLatin1Char('@'), 0, 0) : QString();
}

QByteArray PhoneSettings::encode() const {
  return line("road", throughPhoneSystem ? QStringLiteral("phone-system") : QStringLiteral("modem")) +
         line("account", account) + line("phone", phone) + line("proxy", proxy) + line("transport", transport) +
         line("user", user) + line("ring-seconds", QString::number(ringSeconds)) +
         line("certificate", QString::fromLatin1(pinnedCertificate)) +
         line("answers-by-itself", answersByItself ? QStringLiteral("yes") : QStringLiteral("no")) +
         line("connect-by", connectByName(connectBy));
}

PhoneSettings PhoneSettings::decode(const QByteArray &bytes) {
  PhoneSettings s;
  for (const QByteArray &l : bytes.split('\n')) {
    const qsizetype eq = l.indexOf('=');
    // Skips lines without '=' or with an empty key, including the empty piece after the final line
    // end.
    if (eq <= 0) continue;
    const QByteArray key = l.left(eq).trimmed();
    const QString value = QUrl::fromPercentEncoding(l.mid(eq + 1).trimmed());
    // Any road other than "phone-system" means the modem.
    if (key == "road") s.throughPhoneSystem = value == QLatin1String("phone-system");
    else if (key == "account") s.account = value;
    else if (key == "phone") s.phone = value;
    else if (key == "proxy") s.proxy = value;
    else if (key == "transport") {
      // An unknown transport leaves the default in place.
      if (value == QLatin1String("udp") || value == QLatin1String("tcp") || value == QLatin1String("tls"))
        s.transport = value;
    } else if (key == "user") s.user = value;
    else if (key == "ring-seconds") {
      bool ok = false;
      const int seconds = value.toInt(&ok);
      // A non-numeric count, or one outside 1 to 300, leaves the default ring time.
      if (ok && seconds >= 1 && seconds <= 300) s.ringSeconds = seconds;
    } else if (key == "certificate") s.pinnedCertificate = value.toLatin1();
    else if (key == "answers-by-itself") s.answersByItself = value == QLatin1String("yes");
    else if (key == "connect-by") {
      // A name that matches no way leaves the default.
      for (const PhoneConnectBy way : {PhoneConnectBy::Automatic, PhoneConnectBy::Transfer, PhoneConnectBy::ThirdParty})
        if (value == connectByName(way)) s.connectBy = way;
    }
  }
  // A road to the phone system without an account to take it is the modem's.
  if (!s.configured()) s.throughPhoneSystem = false;
  return s;
}

// Plain concatenation: privateDataFolder must already end with a separator.
QString phoneSettingsPath(const QString &privateDataFolder) { return privateDataFolder + QStringLiteral("Phone.conf"); }

PhoneSettings loadPhoneSettings(const QString &privateDataFolder) {
  try {
    // A missing file, or one that cannot be read (DataFileError), gives the defaults.
    if (const auto bytes = readDataFileIfPresent(phoneSettingsPath(privateDataFolder)))
      return PhoneSettings::decode(*bytes);
  } catch (const DataFileError &) {
  }
  return {};
}

void savePhoneSettings(const QString &privateDataFolder, const PhoneSettings &settings) {
  replaceFileAtomically(phoneSettingsPath(privateDataFolder), settings.encode(), FileSharing::Private);
}

std::optional<QString> sipAddressProblem(const QString &text, bool needsUser) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return translated(QT_TRANSLATE_NOOP("PhoneSettings", "Enter a SIP address such as sip:200@pbx.example.org."));
  const QString scheme = t.section(QLatin1Char(':'), 0, 0).toLower();
  // "pbx.example.org" fails on its scheme; "sip" alone passes the scheme test but holds no colon.
  if ((scheme != QLatin1String("sip") && scheme != QLatin1String("sips")) || !t.contains(QLatin1Char(':')))
    return translated(
               QT_TRANSLATE_NOOP("PhoneSettings",
                                 "%1 is not a SIP address: it must start with sip: (as in sip:200@pbx.example.org)."))
        .arg(t);
  // Blanks, line ends, angle brackets and quotes would change the request
  // the address is written into.
  for (const QChar c : t)
    if (c.isSpace() || c < QChar(0x21) || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') ||
        c.unicode() > 0x7e)
      return translated(QT_TRANSLATE_NOOP(
                            "PhoneSettings",
                            "%1 is not a SIP address: it holds a blank or a character a SIP address cannot hold."))
          .arg(t);
  const QString part = addressPart(t);
  const QString user = part.contains(QLatin1Char('@')) ? part.section(QLatin1Char('@'), 0, 0) : QString();
  // The host runs from after the last '@' up to the first ':', so "sip:200@pbx:5060" gives "pbx".
  const QString host = part.section(QLatin1Char('@'), -1).section(QLatin1Char(':'), 0, 0);
  if (host.isEmpty())
    return translated(QT_TRANSLATE_NOOP("PhoneSettings", "%1 is not a SIP address: it names no phone system.")).arg(t);
  if (needsUser && user.isEmpty())
    return translated(QT_TRANSLATE_NOOP("PhoneSettings", "%1 names no user: write it as sip:NUMBER@%2.")).arg(t, host);
  // Everything after the host's first colon counts as the port, so "pbx:50:60" gives "50:60",
  // which toInt refuses.
  const QString port = part.section(QLatin1Char('@'), -1).section(QLatin1Char(':'), 1);
  if (!port.isEmpty()) {
    bool ok = false;
    const int n = port.toInt(&ok);
    if (!ok || n < 1 || n > 65535)
      return translated(
                 QT_TRANSLATE_NOOP("PhoneSettings", "%1 is not a SIP address: its port is no number from 1 to 65535."))
          .arg(t);
  }
  return std::nullopt;
}

QString phoneAddressIn(const QString &text, const QString &account) {
  const QString t = text.trimmed();
  // Digits and the signs a dial plan uses, as an extension is written on a desk phone.
  static const QString extensionSigns = QStringLiteral("0123456789*#+");
  // Only digits, '*', '#' and '+' count as an extension: "201" or "*21#" are completed, while
  // "sip:..." or a name is returned trimmed as it stands.
  const bool extension =
      !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return extensionSigns.contains(c); });
  if (!extension) return t;
  const QString domain = sipDomainOf(account);
  // Without a domain or a scheme in the account, no address can be built, and the text is left as
  // it is.
  if (domain.isEmpty() || !account.contains(QLatin1Char(':'))) return t;
  return (isSips(account) ? QStringLiteral("sips:") : QStringLiteral("sip:")) + t + QLatin1Char('@') + domain;
}

std::optional<QString> phoneSettingsProblem(const PhoneSettings &s) {
  // Checks run in a fixed order (account, phone, proxy when one is given, then sips against the
  // transport, then the user), and the first problem found is returned.
  if (auto problem = sipAddressProblem(s.account, true)) return problem;
  if (auto problem = sipAddressProblem(s.phone, true)) return problem;
  if (!s.proxy.trimmed().isEmpty())
    if (auto problem = sipAddressProblem(s.proxy, false)) return problem;
  // A sips: address promises that every hop is encrypted; over UDP or TCP
  // the stack would quietly send it in clear.
  if (s.transport != QLatin1String("tls"))
    for (const QString *address : {&s.account, &s.phone, &s.proxy})
      if (isSips(*address))
        return translated(QT_TRANSLATE_NOOP("PhoneSettings",
                                            "%1 is a sips: address, which only TLS may carry: choose the TLS "
                                            "transport, or write the address with sip:."))
            .arg(address->trimmed());
  if (s.loginUser().isEmpty())
    return translated(QT_TRANSLATE_NOOP("PhoneSettings", "Enter the user name the phone system knows you by."));
  return std::nullopt;
}

QString phonePasswordKey(const PhoneSettings &settings) {
  return QStringLiteral("phone:") + settings.loginUser() + QLatin1Char('@') + sipDomainOf(settings.account);
}

// The port stays with the domain ("sip:200@pbx:5060" gives "pbx:5060"); with no '@', the whole
// address part is the domain.
QString sipDomainOf(const QString &sipAddress) { return addressPart(sipAddress).section(QLatin1Char('@'), -1); }
