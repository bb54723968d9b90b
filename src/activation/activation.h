#pragma once
// The ways back to the hidden main window from whatever the user is doing:
// the activation key, the tray icon (with the timer that runs the
// activation routine for both) and the screen-edge button. The main window
// calls armKey when the key choice changes, and lets the edge button watch
// the pointer when its housekeeping allows.

#include "activation/activation_key.h"
#include "activation/activation_routine.h"
#include "activation/edge_button.h"
#include "activation/tray_icon.h"
#include "platform/x11/key_grab.h"
#include "platform/x11/window_system.h"

#include <QObject>

class MainWindowInterface;
class QTimer;
namespace platform {
class PortalShortcut;
}
struct Session;

class Activation : public QObject, private ActivationHost {
  Q_OBJECT
public:
  Activation(MainWindowInterface &mainWindow, Session &session, platform::WindowSystem &windows,
             platform::KeyGrab &keys);
  ~Activation() override;

  // Watches the key the settings' HotKey chooses, and only that one (none
  // for "None"). When another program holds it, the user is told, without
  // waiting for an answer, and no key is watched. False then. On a Wayland
  // desktop whose portal binds global shortcuts, the key is bound there as
  // well, since the desktop keeps other programs' keys from the program.
  bool armKey();

  // Runs the activation routine 100 ms from now (TimerHook): after a release
  // of the activation key or a left click on the tray icon.
  void startTimerHook();
  void runTimerHook(); // the timer's tick

  // A desktop shortcut's `telvarin --toggle`: what the activation key does,
  // without pressing the key again where the desktop keeps the focus.
  void toggleFromShortcut();

  // The housekeeping's gate for the screen-edge button.
  void setEdgeWatching(bool on) { edge_->setWatching(on); }

  ActivationRoutine &routine() { return routine_; }
  const ActivationKey &hook() const { return hook_; }
  TrayIcon &trayIcon() { return *tray_; }

private:
  // ActivationHost
  platform::WindowId foregroundWindow() override;
  platform::WindowId mainWindow() const override;
  bool isProgramWindow(platform::WindowId window) const override;
  platform::WindowId openModalWindow() const override;
  bool isMainMinimized() const override;
  void minimizeMain() override;
  void restoreMain() override;
  void setTopmost(platform::WindowId window) override;
  void clearTopmost(platform::WindowId window) override;
  void setForegroundWindow(platform::WindowId window) override;
  platform::WindowId lastForegroundWindow() const override;
  void setLastForegroundWindow(platform::WindowId window) override;
  void pressActivationKey(std::int16_t hotKey) override;

  MainWindowInterface &mainWindow_;
  Session &session_;
  platform::WindowSystem &windows_;
  ActivationKey hook_;
  ActivationRoutine routine_{*this};
  QTimer *timerHook_ = nullptr;
  TrayIcon *tray_ = nullptr;
  EdgeButton *edge_ = nullptr;
  platform::PortalShortcut *portalShortcut_ = nullptr; // made on a Wayland desktop whose portal offers one

  void followPortalShortcut(std::int16_t hotKey);
};
