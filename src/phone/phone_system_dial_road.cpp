/*
 * Puts the dial seam's phone-system road on the saved phone settings. chosenPhone and dial each
 * load the settings file anew, and prepare passes the private data folder to loadPhoneSystemAhead.
 */
#include "phone/phone_system_dial_road.h"

#include "phone/phone_road.h"
#include "phone/phone_settings.h"
#include "store/session.h"

std::optional<QString> PhoneSystemDialRoad::chosenPhone(const QString &privateDataFolder) {
  const PhoneSettings settings = loadPhoneSettings(privateDataFolder);
  // The modem road means no phone is chosen, and a missing or unreadable file also gives the modem
  // road.
  if (!settings.throughPhoneSystem) return std::nullopt;
  return settings.phone.trimmed();
}

bool PhoneSystemDialRoad::dial(Session &session, const QString &shown, const QString &dialled, QWidget *mainWindow,
                               CallRecord &record) {
  // Read again: the user may have changed the settings since chosenPhone.
  const PhoneSettings settings = loadPhoneSettings(session.folders.privateData);
  return dialThroughPhoneSystem(session, settings, shown, dialled, mainWindow, record);
}

void PhoneSystemDialRoad::prepare(const QString &privateDataFolder) { loadPhoneSystemAhead(privateDataFolder); }
