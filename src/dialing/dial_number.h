#pragma once
// The one entry the Dial buttons call.

#include "calls/call_record.h"
#include "dialing/phone_system_road.h"

#include <QString>

class QWidget;
struct Session;

// Dials `number` on the modem of the settings (ModemPort: 0 finds it on
// COM1-COM16), shows the dialing window for up to 15 seconds over
// `mainWindow` and hangs up; failures are shown to the user. `number` is the
// text as stored or displayed: numberToDial makes it what the modem is sent.
// Returns true when the dial went out (the dialing window was shown), even if
// the modem was lost before it could hang up; false when no modem was found,
// the modem was lost before the number went out, or another dial was still
// under way (then nothing at all happens).
// Every attempt but a refused one is written to the call log once it is
// over, as coming from `origin`; a log that cannot be written changes
// nothing of the dial.
// With the phone system chosen in Options, the dial goes through
// `phoneSystem` instead, with the same window, messages and log; without
// one, every dial takes the modem.
bool dialNumber(Session &session, const QString &number, QWidget *mainWindow, const CallOrigin &origin = {},
                PhoneSystemRoad *phoneSystem = nullptr);
