#include "phone/phone_target.h"

#include "phone/phone_settings.h"

#include <QCoreApplication>

std::variant<QString, PhoneTargetRefusal> phoneTarget(const QString &dialled, const QString &account) {
  if (dialled.isEmpty())
    return PhoneTargetRefusal{QCoreApplication::translate("PhoneTarget", "There is no number to dial.")};
  if (dialled.contains(QLatin1Char(',')))
    return PhoneTargetRefusal{
        QCoreApplication::translate(
            "PhoneTarget", "%1 holds a pause (,), which the phone system cannot dial. Dial the extension on your "
                           "phone once the call is answered, or dial this number through the modem.")
            .arg(dialled)};
  QString user = dialled;
  // "#" ends the user part of an address unless escaped.
  user.replace(QLatin1Char('#'), QStringLiteral("%23"));
  const QString scheme = account.trimmed().startsWith(QLatin1String("sips:"), Qt::CaseInsensitive)
                             ? QStringLiteral("sips:")
                             : QStringLiteral("sip:");
  return scheme + user + QLatin1Char('@') + sipDomainOf(account) + QStringLiteral(";user=phone");
}
