#pragma once
// What runs 100 ms after the activation key is released or the tray icon is
// clicked: the main window comes to the front, restored from the tray if
// need be, or goes back to the tray when it was in front already.

#include "platform/x11/window_system.h"

#include <cstdint>

// What the routine needs of the program's windows and the desktop.
class ActivationHost {
public:
  virtual ~ActivationHost() = default;
  virtual platform::WindowId foregroundWindow() = 0;
  virtual platform::WindowId mainWindow() const = 0;
  virtual bool isProgramWindow(platform::WindowId window) const = 0;
  // A modal dialog of the program that is open (the contact editor, the
  // group picker...), or 0.
  virtual platform::WindowId openModalWindow() const = 0;
  virtual bool isMainMinimized() const = 0; // minimised, or hidden in the tray
  virtual void minimizeMain() = 0;          // puts it away in the tray
  virtual void restoreMain() = 0;           // normal state, shown
  virtual void setTopmost(platform::WindowId window) = 0;
  virtual void clearTopmost(platform::WindowId window) = 0;
  virtual void setForegroundWindow(platform::WindowId window) = 0;
  virtual platform::WindowId lastForegroundWindow() const = 0;
  virtual void setLastForegroundWindow(platform::WindowId window) = 0;
  // Types the activation key F`hotKey` (2 to 12) as if on the keyboard.
  virtual void pressActivationKey(std::int16_t hotKey) = 0;
};

class ActivationRoutine {
public:
  explicit ActivationRoutine(ActivationHost &host) : host_(host) {}

  // One run; `hotKey` is the settings' HotKey (1: none, 2-12: F2-F12).
  void run(std::int16_t hotKey);

  // The foreground window at the last left or right click on the tray icon.
  void setTrayClickForeground(platform::WindowId window) { trayClickForeground_ = window; }
  platform::WindowId trayClickForeground() const { return trayClickForeground_; }
  // Attempts in a row that brought none of the program's windows forward.
  std::int16_t activationFailures() const { return failures_; }

  // Attempts made for one press before the key stops repeating itself.
  static constexpr std::int16_t kMaxFailures = 5;

private:
  ActivationHost &host_;
  platform::WindowId trayClickForeground_ = 0;
  std::int16_t failures_ = 0;
};
