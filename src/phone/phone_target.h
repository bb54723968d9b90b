#pragma once
// The address the user's phone is asked to call for a number: the number as
// the modem road dials it (dialing/number_to_dial.h), in the phone system's
// domain.

#include <QString>

#include <variant>

struct PhoneTargetRefusal {
  QString text; // why, for the user
};

// `dialled` is numberToDial's result; `account` the phone system's account.
// A pause (",") has no meaning to a phone system: only the number before it
// is dialled, and what follows (an extension) is left to the user, who types
// it on the phone once the call is answered (phoneExtension).
std::variant<QString, PhoneTargetRefusal> phoneTarget(const QString &dialled, const QString &account);

// What follows the number's first pause, without the pauses before it: the
// extension the user types once answered. Empty when there is none.
QString phoneExtension(const QString &dialled);
