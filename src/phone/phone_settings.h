#pragma once
// How the Dial buttons dial: through the modem (the default) or through the
// office phone system, and the phone system's account. Kept in "Phone.conf"
// in the private data folder, the user's alone. The password is never here:
// it lives in the desktop's secret store under phonePasswordKey().

#include "phone/click_to_dial.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How long the user's phone may ring, as the window offers it.
constexpr int kLeastRingSeconds = 10;
constexpr int kMostRingSeconds = 120;

struct PhoneSettings {
  bool throughPhoneSystem = false;
  QString account;                           // sip:200@pbx.example.org
  QString phone;                             // sip:201@pbx.example.org
  QString proxy;                             // optional outbound proxy
  QString transport = QStringLiteral("udp"); // udp, tcp or tls
  QString user;                              // the digest user name; the account's user part when empty
  int ringSeconds = 30;                      // how long the user's phone may ring
  bool answersByItself = false;              // the phone is asked to pick up at once
  PhoneConnectBy connectBy = PhoneConnectBy::Automatic;
  QByteArray pinnedCertificate; // SHA-256 hex of the certificate the user trusted
  bool operator==(const PhoneSettings &) const = default;

  bool configured() const { return !account.isEmpty() && !phone.isEmpty(); }
  // The user name the phone system is logged in with.
  QString loginUser() const;
  QByteArray encode() const;
  static PhoneSettings decode(const QByteArray &bytes);
};

QString phoneSettingsPath(const QString &privateDataFolder);
// The modem road when the file is missing or unreadable.
PhoneSettings loadPhoneSettings(const QString &privateDataFolder);
// Replaced whole, the user's alone. Failures throw DataFileError.
void savePhoneSettings(const QString &privateDataFolder, const PhoneSettings &settings);

// Why `text` cannot be the phone system's address of an account, a phone or
// a proxy, in words for the user, or nothing when it can: a sip: or sips:
// address with a host (and a user, where `needsUser`), nothing that could
// change what a request line says.
std::optional<QString> sipAddressProblem(const QString &text, bool needsUser);
// The user's phone as `text` names it, where a bare extension ("201")
// is taken in the account's domain; any other text is returned trimmed.
QString phoneAddressIn(const QString &text, const QString &account);

// Why the settings as a whole cannot be used, or nothing.
std::optional<QString> phoneSettingsProblem(const PhoneSettings &settings);

// The key the password is kept under in the secret store.
QString phonePasswordKey(const PhoneSettings &settings);

// The phone system's domain (host and port) of `sipAddress`.
QString sipDomainOf(const QString &sipAddress);
