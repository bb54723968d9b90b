/*
 * Holds one function key through platform::KeyGrab, swapping the grab when the chosen key changes,
 * and turns each release into the onKeyUp_ callback; it also names the key for the user.
 */
#include "activation/activation_key.h"

#include <QCoreApplication>

ActivationKey::ActivationKey(platform::KeyGrab &keys) : keys_(keys) {
  keys_.setHandler([this](bool down) {
    // Presses are ignored; only a release calls back.
    if (!down && onKeyUp_) onKeyUp_();
  });
}

bool ActivationKey::armKey(std::int16_t hotKey) {
  // Any value outside 2-12, "None" included, becomes 0.
  const int wanted = (hotKey >= 2 && hotKey <= 12) ? hotKey : 0;
  if (wanted != 0 && wanted == watched_) return true;
  if (watched_ != 0) keys_.release(watched_);
  // Cleared before grabbing, so a failed grab leaves no key watched.
  watched_ = 0;
  if (wanted == 0) return true;
  if (!keys_.grab(wanted)) return false;
  watched_ = wanted;
  return true;
}

void ActivationKey::pressKey(std::int16_t hotKey) {
  if (hotKey >= 2 && hotKey <= 12) keys_.press(hotKey);
}

QString functionKeyName(std::int16_t hotKey) {
  return (hotKey >= 2 && hotKey <= 12) ? QStringLiteral("F%1").arg(hotKey) : QString();
}

QString keyInUseMessage(std::int16_t hotKey) {
  return QCoreApplication::translate("ActivationKey",
                                     "The activation key %1 is in use by another program, so it cannot bring up the "
                                     "Dialer. Close that program, or choose another key in Options.")
      .arg(functionKeyName(hotKey));
}
