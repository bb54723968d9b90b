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
// A pause (",") has no meaning to a phone system, and what follows it (an
// extension, a code) cannot be told from the number: such a number is
// refused with a message rather than dialled wrong.
std::variant<QString, PhoneTargetRefusal> phoneTarget(const QString &dialled, const QString &account);
