/*
 * Turns a call record into the words the Calls window shows. For a phone-system failure, the
 * reason is cut out of the device text's trailing parentheses. It is then matched against the
 * known reason prefixes, and where a prefix is followed by a status number, phoneReplyOf picks the
 * wording.
 */
#include "calls/call_labels.h"

#include "calls/phone_call_reasons.h"

#include <QCoreApplication>

namespace {

// The context matches the QT_TRANSLATE_NOOP marks below, so the marked strings are found in the
// translations.
QString translated(const char *text) { return QCoreApplication::translate("CallLabels", text); }

// Takes the text after the prefix up to its first blank, as a number. For example, a prefix
// followed by "486 busy" gives 486; text that is not a number, or a blank right after the prefix,
// gives 0.
int statusAfter(const QString &reason, QLatin1StringView prefix) {
  return reason.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toInt();
}

QString contactLabel(int status) {
  switch (phoneReplyOf(status)) {
  case PhoneReply::Busy: return translated(QT_TRANSLATE_NOOP("CallLabels", "Contact's number busy"));
  case PhoneReply::Declined: return translated(QT_TRANSLATE_NOOP("CallLabels", "Contact refused the call"));
  case PhoneReply::Missing: return translated(QT_TRANSLATE_NOOP("CallLabels", "Contact's number does not exist"));
  case PhoneReply::NoAnswer: return translated(QT_TRANSLATE_NOOP("CallLabels", "Contact did not answer"));
  // Other, like any status phoneReplyOf does not place, takes the general wording below.
  case PhoneReply::Other: break;
  }
  return translated(QT_TRANSLATE_NOOP("CallLabels", "Contact's number failed"));
}

QString ownPhoneLabel(int status) {
  switch (phoneReplyOf(status)) {
  case PhoneReply::Busy: return translated(QT_TRANSLATE_NOOP("CallLabels", "Your phone busy"));
  case PhoneReply::Declined: return translated(QT_TRANSLATE_NOOP("CallLabels", "Your phone refused the call"));
  // Only busy and refused have their own wording here; every other reply reads as a failure.
  default: break;
  }
  return translated(QT_TRANSLATE_NOOP("CallLabels", "Your phone failed"));
}

} // namespace

// For example, the device "sip:201@pbx (x y)" has " (" at 11 and a size of 17, which gives mid(13,
// 3) = "x y". A device with no " (" or no closing ")" gives empty.
QString callOutcomeReason(const CallRecord &call) {
  // "sip:201@pbx (reason)": the phone's address holds no blank.
  const qsizetype open = call.device.indexOf(QStringLiteral(" ("));
  if (open < 0 || !call.device.endsWith(QLatin1Char(')'))) return {};
  return call.device.mid(open + 2, call.device.size() - open - 3);
}

QString callOutcomeLabel(const CallRecord &call) {
  // Only PhoneFailed calls are worded from the reason; an unmatched reason falls back to the
  // outcome's own text.
  if (call.outcome != CallOutcome::PhoneFailed) return outcomeText(call.outcome);
  const QString reason = callOutcomeReason(call);
  if (reason.startsWith(kReasonContact)) return contactLabel(statusAfter(reason, kReasonContact));
  if (reason.startsWith(kReasonOwnPhone)) return ownPhoneLabel(statusAfter(reason, kReasonOwnPhone));
  if (reason == kReasonOwnPhoneNoAnswer)
    return translated(QT_TRANSLATE_NOOP("CallLabels", "Your phone did not answer"));
  if (reason.startsWith(kReasonWrongPassword)) return translated(QT_TRANSLATE_NOOP("CallLabels", "Password refused"));
  if (reason == kReasonCancelled) return translated(QT_TRANSLATE_NOOP("CallLabels", "Cancelled"));
  if (reason.startsWith(kReasonUnreachable))
    return translated(QT_TRANSLATE_NOOP("CallLabels", "Phone system did not answer"));
  if (reason.startsWith(kReasonNoTls)) return translated(QT_TRANSLATE_NOOP("CallLabels", "Port speaks no TLS"));
  return outcomeText(call.outcome);
}

QString callTimeLabel(const QDateTime &started, const QDate &today) {
  // Only the date decides "Today" or "Yesterday"; any other day, including one after `today`, gets
  // the full date.
  const QDate day = started.date();
  const QString time = started.toString(QStringLiteral("HH:mm"));
  if (day == today) return QCoreApplication::translate("CallLabels", "Today %1").arg(time);
  if (day == today.addDays(-1)) return QCoreApplication::translate("CallLabels", "Yesterday %1").arg(time);
  return started.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString callNameLabel(const QString &name, const QString &source) {
  if (!name.isEmpty()) return name;
  if (source == kSourceCommand) return QCoreApplication::translate("CallLabels", "(--dial)");
  if (source == kSourceLink) return QCoreApplication::translate("CallLabels", "(link)");
  if (source == kSourceHandedOver) return QCoreApplication::translate("CallLabels", "(link or --dial)");
  // A name-less call from any other source shows an empty name.
  return {};
}

QString callDurationLabel(int durationMs, CallOutcome outcome) {
  // Rounded to the nearest second: 1499 ms gives 1 s and 1500 ms gives 2 s.
  if (outcome == CallOutcome::NoModem || outcome == CallOutcome::ModemEngaged) return {};
  //: A call's duration in seconds.
  return QCoreApplication::translate("CallLabels", "%1 s").arg((durationMs + 500) / 1000);
}
