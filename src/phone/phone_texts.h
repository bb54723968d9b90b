#pragma once
// What the user reads while a dial or a test through the phone system goes
// on and when it does not go as it should: which phone (the user's own or
// the contact's) is meant, and the phone system's own words where it gave
// some.

#include "phone/click_to_dial.h"
#include "phone/phone_settings.h"

#include <QString>

// The contact being called, as the user knows them: the name (empty for a
// number that came from a link or the command line) and the number as
// stored.
struct PhoneCallee {
  QString name;
  QString number;
};

// The message for `result` of a dial (or of a test, when `test`), or an
// empty text when there is nothing to say (the call went through, the user
// cancelled it).
QString phoneResultText(const PhoneResult &result, const PhoneSettings &settings, bool test = false,
                        const PhoneCallee &callee = {});

// Where the dial is, in words the user acts on.
QString phoneStageText(PhoneStage stage, const PhoneSettings &settings, const PhoneCallee &callee);

// What the user's phone shows as the caller while it rings, so that the
// user picking it up knows whom the program is about to connect.
QString phoneCallerShownText(const PhoneCallee &callee);

// The word under the stage for a number whose extension the phone system
// cannot dial: the user types it once answered.
QString phoneExtensionText(const QString &extension);

// The phone's number as the user knows it: the user part of its address.
QString phoneNumberOf(const QString &sipAddress);

// What the call log keeps of the outcome beside the phone's address: the
// phone system's own status where there is one ("486 Busy Here"), and
// whose phone it came from.
QString phoneLogDetail(const PhoneResult &result);
