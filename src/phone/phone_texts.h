#pragma once
// What the user reads when a dial or a test through the phone system does
// not go as it should: the phone system's own words where it gave some.

#include "phone/click_to_dial.h"

#include <QString>

// The message for `result` of a dial (or of a test, when `test`), or an
// empty text when there is nothing to say (the call went through, the user
// cancelled it). `phone` is the user's phone as the settings name it.
QString phoneResultText(const PhoneResult &result, const QString &phone, int ringSeconds, bool test = false);

// The phone's number as the user knows it: the user part of its address.
QString phoneNumberOf(const QString &sipAddress);

// What the call log keeps of the outcome beside the phone's address: the
// phone system's own status where there is one ("486 Busy Here").
QString phoneLogDetail(const PhoneResult &result);
