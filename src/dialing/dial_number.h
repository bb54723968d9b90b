#pragma once
// The one entry the Dial buttons call.

#include <QString>

class QWidget;
struct Session;

// Dials `number` on the modem of the settings (ModemPort: 0 finds it on
// COM1-COM16), shows the dialing window for up to 15 seconds over
// `mainWindow` and hangs up; failures are shown to the user. `number` may be
// the text as displayed: only its dialable characters reach the modem.
// Returns true when the number was dialled and the modem hung up; false when
// no modem was found, the modem was lost, or another dial was under way.
bool DialNumber(Session &session, const QString &number, QWidget *mainWindow);
