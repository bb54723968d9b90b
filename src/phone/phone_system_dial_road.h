#pragma once
// The phone system as the dial seam's second road (dialing/phone_system_road.h).

#include "dialing/phone_system_road.h"

class PhoneSystemDialRoad : public PhoneSystemRoad {
public:
  std::optional<QString> chosenPhone(const QString &privateDataFolder) override;
  bool dial(Session &session, const QString &shown, const QString &dialled, QWidget *mainWindow,
            CallRecord &record) override;
  void prepare(const QString &privateDataFolder) override;
};
