/*
 * Holds at most one password for the run, paired with the encoded settings it was read for; a
 * lookup hands it back only when the settings encode the same.
 */
#include "phone/phone_password_cache.h"

namespace {

// Which road is chosen does not change the password; everything else may.
QByteArray whatThePasswordIsFor(PhoneSettings settings) {
  // With the road fixed, modem and phone-system settings encode alike, so switching the road keeps
  // the held password.
  settings.throughPhoneSystem = true;
  return settings.encode();
}

} // namespace

PhonePasswordCache &PhonePasswordCache::program() {
  static PhonePasswordCache cache;
  return cache;
}

std::optional<QString> PhonePasswordCache::password(const PhoneSettings &settings) const {
  if (heldFor_.isEmpty() || heldFor_ != whatThePasswordIsFor(settings)) return std::nullopt;
  return secret_.text();
}

void PhonePasswordCache::keep(const PhoneSettings &settings, const QString &password) {
  // When the locked memory refuses the password, nothing stays held, and password() gives nothing
  // until the store is read again.
  if (secret_.keep(password)) heldFor_ = whatThePasswordIsFor(settings);
  else heldFor_.clear();
}

void PhonePasswordCache::forget() {
  secret_.wipe();
  heldFor_.clear();
}
