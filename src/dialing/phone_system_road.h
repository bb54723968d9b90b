#pragma once
// The dial's second road, through the office phone system. Every dial asks
// dialNumber, which takes the modem or, when the settings choose it, this
// road; the phone system (phone/) implements it, so that the seam names no
// SIP and dialing/ includes nothing of phone/.

#include "calls/call_record.h"

#include <QString>

#include <optional>

class QWidget;
struct Session;

class PhoneSystemRoad {
public:
  virtual ~PhoneSystemRoad() = default;

  // The user's own phone when the settings in `privateDataFolder` send
  // dials through the phone system; nothing when they go to the modem.
  virtual std::optional<QString> chosenPhone(const QString &privateDataFolder) = 0;

  // Dials `dialled` (already what the modem road would dial; `shown` is the
  // number as stored) with the dialing window over `mainWindow` and a
  // message when it fails; fills the outcome, device and duration of
  // `record`. True when the contact's phone rings or answered.
  virtual bool dial(Session &session, const QString &shown, const QString &dialled, QWidget *mainWindow,
                    CallRecord &record) = 0;

  // Once a Dial button is first offered: with the phone system chosen, its
  // module is loaded now rather than at the first dial. Nothing is opened.
  virtual void prepare(const QString &privateDataFolder) = 0;
};
