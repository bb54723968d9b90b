#pragma once
// The phone system's password for the run: read from the secret store at
// the first dial or test, then held in locked memory (platform/desktop/
// locked_secret.h) for the dials that follow, so that none of them waits
// for the store. Held only for the settings it was read for: a change of
// settings, or a password the phone system refused, lets it go, and the
// next dial reads it again.

#include "phone/phone_settings.h"
#include "platform/desktop/locked_secret.h"

#include <QByteArray>
#include <QString>

#include <optional>

class PhonePasswordCache {
public:
  // The one the program's dials and its Phone System window share.
  static PhonePasswordCache &program();

  // The password held for exactly `settings`, or nothing.
  std::optional<QString> password(const PhoneSettings &settings) const;
  void keep(const PhoneSettings &settings, const QString &password);
  void forget();

private:
  QByteArray heldFor_; // the settings as their file keeps them
  platform::LockedSecret secret_;
};
