#include "phone/phone_texts.h"

#include "sync/sync_form.h" // shownFingerprint: one way to show a fingerprint

#include <QCoreApplication>

namespace {
QString translated(const char *text) { return QCoreApplication::translate("PhoneSystem", text); }
} // namespace

QString phoneNumberOf(const QString &sipAddress) {
  const QString part = sipAddress.trimmed().section(QLatin1Char(':'), 1).section(QLatin1Char(';'), 0, 0);
  return part.contains(QLatin1Char('@')) ? part.section(QLatin1Char('@'), 0, 0) : part;
}

QString phoneResultText(const PhoneResult &result, const QString &phone, int ringSeconds, bool test) {
  const QString number = phoneNumberOf(phone);
  const QString said = QStringLiteral("%1 %2").arg(result.status).arg(result.phrase).trimmed();
  switch (result.outcome) {
  case PhoneOutcome::Connected:
  case PhoneOutcome::Cancelled: return {};
  case PhoneOutcome::Reachable:
    return test ? translated(
                      QT_TRANSLATE_NOOP("PhoneSystem", "The phone system answered, and your phone (%1) is there."))
                      .arg(number)
                : QString();
  case PhoneOutcome::PhoneSystemSaid:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system said: %1")).arg(said);
  case PhoneOutcome::PhoneDidNotAnswer:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone (%1) did not answer within %2 seconds."))
        .arg(number)
        .arg(ringSeconds);
  case PhoneOutcome::WrongPassword:
    return translated(QT_TRANSLATE_NOOP(
                          "PhoneSystem",
                          "The phone system did not take the user name and password (%1). Check them in Options."))
        .arg(said);
  case PhoneOutcome::PhoneNotRegistered:
    return translated(QT_TRANSLATE_NOOP(
                          "PhoneSystem",
                          "Your phone (%1) is not registered with the phone system now (%2). Is it switched on and "
                          "connected?"))
        .arg(number, said);
  case PhoneOutcome::ReferRefused:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone does not take transfers (REFER refused: %1)."))
        .arg(result.status);
  case PhoneOutcome::NoReport:
    return translated(QT_TRANSLATE_NOOP(
        "PhoneSystem", "Your phone took the number but did not say whether it called it. Look at your phone."));
  case PhoneOutcome::Unreachable:
    return result.status
               ? translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system cannot be reached (%1).")).arg(said)
               : translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system cannot be reached: it did not answer."));
  case PhoneOutcome::SystemLost:
    return translated(QT_TRANSLATE_NOOP(
                          "PhoneSystem",
                          "The phone system stopped answering while your phone (%1) rang. Your phone may still ring: "
                          "put it down if it does."))
        .arg(number);
  case PhoneOutcome::CertificateUntrusted:
    return test
               ? translated(
                     QT_TRANSLATE_NOOP(
                         "PhoneSystem",
                         "The phone system's certificate is not trusted. Trust it only if this is the fingerprint your "
                         "phone system's administrator gave you:\n%1"))
                     .arg(shownFingerprint(result.certificate))
               : translated(QT_TRANSLATE_NOOP(
                     "PhoneSystem",
                     "The phone system's certificate is not trusted. Open Options, then Phone System…, and Test "
                     "to see it and trust it."));
  }
  return {};
}

QString phoneLogDetail(const PhoneResult &result) {
  const QString said = QStringLiteral("%1 %2").arg(result.status).arg(result.phrase).trimmed();
  switch (result.outcome) {
  case PhoneOutcome::Connected: return said;
  case PhoneOutcome::PhoneSystemSaid: return said;
  case PhoneOutcome::PhoneDidNotAnswer: return QStringLiteral("phone did not answer");
  case PhoneOutcome::WrongPassword: return QStringLiteral("wrong password: ") + said;
  case PhoneOutcome::PhoneNotRegistered: return QStringLiteral("phone not registered: ") + said;
  case PhoneOutcome::ReferRefused: return QStringLiteral("REFER refused: ") + said;
  case PhoneOutcome::NoReport: return QStringLiteral("no report of the transfer");
  case PhoneOutcome::Unreachable: return QStringLiteral("unreachable ") + said;
  case PhoneOutcome::CertificateUntrusted: return QStringLiteral("certificate not trusted");
  case PhoneOutcome::SystemLost: return QStringLiteral("phone system lost while the phone rang");
  case PhoneOutcome::Cancelled: return QStringLiteral("closed by the user");
  case PhoneOutcome::Reachable: return said;
  }
  return said;
}
