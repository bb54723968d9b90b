#pragma once
// What the call log keeps beside the phone of a dial through the phone
// system ("sip:201@pbx (contact's number: 486 Busy Here)"): written by the
// phone system's road, read back by the Calls window to word the outcome.
// The reasons are stored in English, whatever the program's language, so
// that a log reads the same under any.

#include <QLatin1StringView>

inline constexpr QLatin1StringView kReasonContact("contact's number: ");
inline constexpr QLatin1StringView kReasonOwnPhone("your phone: ");
inline constexpr QLatin1StringView kReasonOwnPhoneNoAnswer("phone did not answer");
inline constexpr QLatin1StringView kReasonWrongPassword("wrong password: ");
inline constexpr QLatin1StringView kReasonCancelled("closed by the user");
inline constexpr QLatin1StringView kReasonUnreachable("unreachable ");
inline constexpr QLatin1StringView kReasonNoTls("no TLS on ");

// What a SIP status says of the phone that gave it.
enum class PhoneReply { Busy, Declined, Missing, NoAnswer, Other };

inline PhoneReply phoneReplyOf(int status) {
  switch (status) {
  case 486:
  case 600: return PhoneReply::Busy;
  case 603: return PhoneReply::Declined;
  case 404:
  case 410:
  case 484:
  case 604: return PhoneReply::Missing;
  case 408:
  case 480:
  case 487: return PhoneReply::NoAnswer;
  default: return PhoneReply::Other;
  }
}
