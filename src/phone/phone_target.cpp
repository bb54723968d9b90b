/*
 * Turns a dialled string into a sip or sips address in the account's domain, and separates the
 * extension that follows the first pause.
 */
#include "phone/phone_target.h"

#include "phone/phone_settings.h"

#include <QCoreApplication>

std::variant<QString, PhoneTargetRefusal> phoneTarget(const QString &dialled, const QString &account) {
  // For "0301234567,,12" the user part is "0301234567". A string that starts with a pause gives an
  // empty user part and a refusal.
  QString user = dialled.section(QLatin1Char(','), 0, 0);
  if (user.isEmpty())
    return PhoneTargetRefusal{QCoreApplication::translate("PhoneTarget", "There is no number to dial.")};
  // "#" ends the user part of an address unless escaped.
  user.replace(QLatin1Char('#'), QStringLiteral("%23"));
  const QString scheme = account.trimmed().startsWith(QLatin1String("sips:"), Qt::CaseInsensitive)
                             ? QStringLiteral("sips:")
                             : QStringLiteral("sip:");
  return scheme + user + QLatin1Char('@') + sipDomainOf(account) + QStringLiteral(";user=phone");
}

QString phoneExtension(const QString &dialled) {
  const qsizetype pause = dialled.indexOf(QLatin1Char(','));
  if (pause < 0) return {};
  QString rest = dialled.mid(pause);
  while (rest.startsWith(QLatin1Char(','))) rest.remove(0, 1);
  return rest;
}
