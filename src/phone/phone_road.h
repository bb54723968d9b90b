#pragma once
// The Dial buttons' second road: through the office phone system. dialNumber
// takes it when the settings choose it; the number is already what the
// modem road would dial.

#include "calls/call_record.h"
#include "phone/click_to_dial.h"
#include "phone/phone_settings.h"

#include <QString>

class QWidget;
struct Session;

// Dials `dialled` (`shown` as stored) through the phone system of
// `settings`, with the dialing window over `mainWindow` telling each stage
// and a message when it fails; fills the outcome, device and duration of
// `record`. True when the contact's phone rings or answered.
bool dialThroughPhoneSystem(Session &session, const PhoneSettings &settings, const QString &shown,
                            const QString &dialled, QWidget *mainWindow, CallRecord &record);

// The click-to-dial of the phone module, made at its first use and kept;
// nothing when the module cannot be loaded.
ClickToDial *programClickToDial();

// The program ends: the calls it holds joined (third-party control) are
// ended now, with no window; nothing when no dial was ever made.
void endHeldPhoneCalls();

// Once a Dial button is first offered: with the phone system chosen in the
// private data folder `privateDataFolder`, its module and the secret
// store's are loaded now rather than at the first dial. Nothing is opened
// and no password is read. Only the first call does anything.
void loadPhoneSystemAhead(const QString &privateDataFolder);

// The account of `settings` with `password`.
PhoneAccount phoneAccountWith(const PhoneSettings &settings, const QString &password);
// The account of `settings` with the password read from the secret store;
// nothing (and `error` says why, for the user) when there is none.
std::optional<PhoneAccount> phoneAccountOf(const PhoneSettings &settings, QString *error);

// Runs `start` (which calls ClickToDial::dial or ::test with the done
// callback it is given) and waits, with the program's events running, until
// it is done or `limitMs` have passed; then it is cancelled.
PhoneResult waitForPhone(ClickToDial &phone, const std::function<void(ClickToDial::Done)> &start, int limitMs);
