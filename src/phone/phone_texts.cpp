/*
 * Turns phone outcomes and call stages into translated sentences for the user, and into short
 * untranslated reasons for the call log. Each text is marked with QT_TRANSLATE_NOOP in the
 * "PhoneSystem" context, and translated() looks it up at run time in that same context, so the two
 * must agree. A status from the phone system is quoted as "status phrase". Sentences about the
 * contact name the contact only when a name is known.
 */
#include "phone/phone_texts.h"

#include "calls/phone_call_reasons.h"
#include "ui/fingerprint_text.h"

#include <QCoreApplication>

namespace {
QString translated(const char *text) { return QCoreApplication::translate("PhoneSystem", text); }

// A sentence about the contact: `named` ("%1" the name, "%2" the number)
// when the dial came from a contact, else `unnamed` ("%1" the number).
QString aboutCallee(const PhoneCallee &callee, const char *named, const char *unnamed) {
  // A name of only spaces counts as no name, so the number is shown alone.
  return callee.name.trimmed().isEmpty() ? translated(unnamed).arg(callee.number.trimmed())
                                         : translated(named).arg(callee.name.trimmed(), callee.number.trimmed());
}

// phoneReplyOf sorts the status into common replies, each with its own sentence. Any other status
// falls back to quoting the phone system.
QString contactReplyText(const PhoneResult &result, const PhoneCallee &callee, const QString &said) {
  switch (phoneReplyOf(result.status)) {
  case PhoneReply::Busy:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "%1's number (%2) is busy."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "The number %1 is busy."));
  case PhoneReply::Declined:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "%1's number (%2) refused the call."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "The number %1 refused the call."));
  case PhoneReply::Missing:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "%1's number (%2) does not exist."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "The number %1 does not exist."));
  case PhoneReply::NoAnswer:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "%1's number (%2) did not answer."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "The number %1 did not answer."));
  case PhoneReply::Other: break;
  }
  // The named text has three places and the unnamed text two. aboutCallee fills all but the last,
  // and this arg fills the last with the quoted status, giving for example "The phone system said
  // of the number 0301234: 480 Temporarily Unavailable".
  return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "The phone system said of %1's number (%2): %3"),
                     QT_TRANSLATE_NOOP("PhoneSystem", "The phone system said of the number %1: %2"))
      .arg(said);
}

// Only busy and declined get their own sentence about the user's phone. Every other reply is
// quoted with its status.
QString ownPhoneReplyText(const PhoneResult &result, const QString &number, const QString &said) {
  switch (phoneReplyOf(result.status)) {
  case PhoneReply::Busy: return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone (%1) is busy.")).arg(number);
  case PhoneReply::Declined:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone (%1) refused the call.")).arg(number);
  default: break;
  }
  return translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system said of your phone (%1): %2")).arg(number, said);
}
} // namespace

QString phoneNumberOf(const QString &sipAddress) {
  const QString part = sipAddress.trimmed().section(QLatin1Char(':'), 1).section(QLatin1Char(';'), 0, 0);
  return part.contains(QLatin1Char('@')) ? part.section(QLatin1Char('@'), 0, 0) : part;
}

QString phoneResultText(const PhoneResult &result, const PhoneSettings &settings, bool test,
                        const PhoneCallee &callee) {
  const QString number = phoneNumberOf(settings.phone);
  // Status 486 with phrase "Busy Here" gives "486 Busy Here", and trimmed drops the trailing space
  // when the phrase is empty.
  const QString said = QStringLiteral("%1 %2").arg(result.status).arg(result.phrase).trimmed();
  switch (result.outcome) {
  case PhoneOutcome::Connected:
  // A connected or cancelled call needs no message, so the caller gets an empty text.
  case PhoneOutcome::Cancelled: return {};
  case PhoneOutcome::Reachable:
    return test ? translated(
                      QT_TRANSLATE_NOOP("PhoneSystem", "The phone system answered, and your phone (%1) is there."))
                      .arg(number)
                : QString();
  case PhoneOutcome::PhoneSystemSaid:
    // contactSide tells whether the status came from the call to the contact or from the call to
    // the user's own phone.
    return result.contactSide ? contactReplyText(result, callee, said) : ownPhoneReplyText(result, number, said);
  case PhoneOutcome::PhoneDidNotAnswer:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone (%1) did not answer within %2 seconds."))
        .arg(number)
        .arg(settings.ringSeconds);
  case PhoneOutcome::WrongPassword:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem",
                                        "The phone system refused the password for %1 (%2). Check it in Options."))
        .arg(settings.loginUser(), said);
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
    // A status from the phone system is quoted. Without one, the server that was tried is named
    // when it is known.
    if (result.status)
      return translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system cannot be reached (%1).")).arg(said);
    return result.server.isEmpty()
               ? translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system does not answer."))
               : translated(QT_TRANSLATE_NOOP("PhoneSystem", "The phone system does not answer (%1)."))
                     .arg(result.server);
  case PhoneOutcome::PlainPortForTls:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem",
                                        "This port speaks no TLS (%1). Choose UDP or TCP in Options, or the phone "
                                        "system's TLS port."))
        .arg(result.server);
  case PhoneOutcome::SystemLost:
    return translated(QT_TRANSLATE_NOOP(
                          "PhoneSystem",
                          "The phone system stopped answering while your phone (%1) rang. Your phone may still ring: "
                          "put it down if it does."))
        .arg(number);
  case PhoneOutcome::CertificateUntrusted:
    // Only a test shows the fingerprint, because the settings window is where the certificate can
    // be trusted; a dial points the user there instead.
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
  // Reached only for a value outside the listed outcomes.
  return {};
}

// Gives progress lines while a call is set up. The stages about the user's own phone name its
// number, and the contact stages name the callee.
QString phoneStageText(PhoneStage stage, const PhoneSettings &settings, const PhoneCallee &callee) {
  const QString number = phoneNumberOf(settings.phone);
  switch (stage) {
  case PhoneStage::CallingYourPhone:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Calling your phone (%1): pick it up.")).arg(number);
  case PhoneStage::YourPhoneRinging:
    return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Your phone (%1) is ringing: pick it up.")).arg(number);
  case PhoneStage::ConnectingContact:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "Connecting you to %1 (%2)."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "Connecting you to %1."));
  case PhoneStage::ContactTrying:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "Your phone is calling %1 (%2)."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "Your phone is calling %1."));
  case PhoneStage::ContactRinging:
    return aboutCallee(callee, QT_TRANSLATE_NOOP("PhoneSystem", "%1's phone (%2) is ringing."),
                       QT_TRANSLATE_NOOP("PhoneSystem", "The phone of %1 is ringing."));
  case PhoneStage::BothConnected: return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Connected"));
  }
  return {};
}

// Names the contact, or gives the number when the name is blank.
QString phoneCallerShownText(const PhoneCallee &callee) {
  const QString who = callee.name.trimmed().isEmpty() ? callee.number.trimmed() : callee.name.trimmed();
  return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Telvarin: %1")).arg(who);
}

QString phoneExtensionText(const QString &extension) {
  return translated(QT_TRANSLATE_NOOP("PhoneSystem", "Extension %1: type it on your phone once the call is answered."))
      .arg(extension);
}

// Gives short, untranslated log reasons. The shared prefixes from phone_call_reasons.h are added
// in front of the quoted status.
QString phoneLogDetail(const PhoneResult &result) {
  const QString said = QStringLiteral("%1 %2").arg(result.status).arg(result.phrase).trimmed();
  switch (result.outcome) {
  case PhoneOutcome::Connected: return result.contactSide ? QStringLiteral("contact ") + said : said;
  case PhoneOutcome::PhoneSystemSaid: return (result.contactSide ? kReasonContact : kReasonOwnPhone) + said;
  case PhoneOutcome::PhoneDidNotAnswer: return kReasonOwnPhoneNoAnswer;
  case PhoneOutcome::WrongPassword: return kReasonWrongPassword + said;
  case PhoneOutcome::PhoneNotRegistered: return QStringLiteral("phone not registered: ") + said;
  case PhoneOutcome::ReferRefused: return QStringLiteral("REFER refused: ") + said;
  case PhoneOutcome::NoReport: return QStringLiteral("no report of the transfer");
  // Makes the same choice as the user text: the status when there is one, otherwise the server.
  case PhoneOutcome::Unreachable: return kReasonUnreachable + (result.status ? said : result.server);
  case PhoneOutcome::PlainPortForTls: return kReasonNoTls + result.server;
  case PhoneOutcome::CertificateUntrusted: return QStringLiteral("certificate not trusted");
  case PhoneOutcome::SystemLost: return QStringLiteral("phone system lost while the phone rang");
  case PhoneOutcome::Cancelled: return kReasonCancelled;
  case PhoneOutcome::Reachable: return said;
  }
  // Reached only for a value outside the listed outcomes, and logs whatever the phone system said.
  return said;
}
