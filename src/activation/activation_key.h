#pragma once
// The activation key: one function key, F2 to F12, taken from every program
// on the desktop. Its presses never reach the program in front; each release
// asks for the activation routine.

#include "platform/x11/key_grab.h"

#include <QString>

#include <cstdint>
#include <functional>

class ActivationKey {
public:
  explicit ActivationKey(platform::KeyGrab &keys);

  // Watches the key that `hotKey` names (the settings' HotKey: 1 "None",
  // 2-12 F2-F12) and no other: a key watched before is given back at once,
  // and "None" (or any other value) watches nothing. False when another
  // program holds the chosen key; then no key is watched.
  bool armKey(std::int16_t hotKey);

  // The function key watched now (2-12), or 0 for none.
  int watchedKey() const { return watched_; }

  // Called on each release of the watched key, the program's own presses
  // included.
  void setOnKeyUp(std::function<void()> onKeyUp) { onKeyUp_ = std::move(onKeyUp); }

  // Types the watched key as if on the keyboard; it comes back through the
  // hook like a real press.
  void pressKey(std::int16_t hotKey);

private:
  platform::KeyGrab &keys_;
  int watched_ = 0;
  std::function<void()> onKeyUp_;
};

// The key's name as the user knows it: "F7"; empty for "None".
QString functionKeyName(std::int16_t hotKey);

// What the user is told when another program holds the chosen key.
QString keyInUseMessage(std::int16_t hotKey);
