/*
 * Connects the activation key, tray icon, screen-edge button and, on Wayland, a portal shortcut to
 * one ActivationRoutine, and hosts that routine by turning its window requests into calls on the
 * main window and the window system. Key releases and tray left clicks go through the TimerHook
 * timer, which runs the routine with the settings' HotKey; the portal shortcut runs it at once
 * with 0.
 */
#include "activation/activation.h"

#include "platform/desktop/desktop_session.h"
#include "platform/desktop/portal_shortcut.h"
#include "platform/x11/program_windows.h"
#include "store/session.h"
#include "ui/caption_clock.h"
#include "ui/main_window_interface.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

Activation::Activation(MainWindowInterface &mainWindow, Session &session, platform::WindowSystem &windows,
                       platform::KeyGrab &keys)
    : mainWindow_(mainWindow), session_(session), windows_(windows), hook_(keys) {
  timerHook_ = new QTimer(this);
  timerHook_->setObjectName(QStringLiteral("TimerHook"));
  timerHook_->setInterval(100);
  timerHook_->setSingleShot(true);
  // Single-shot and restarted by each start, so key releases and tray clicks within 100 ms of each
  // other run the routine once.
  connect(timerHook_, &QTimer::timeout, this, &Activation::runTimerHook);
  // The window operations run from the timer, outside the key's event.
  hook_.setOnKeyUp([this] { startTimerHook(); });

  TrayIcon::Handlers tray;
  // Records the window that was active when the tray icon was clicked, for the routine.
  tray.anyClick = [this] { routine_.setTrayClickForeground(windows_.activeWindow()); };
  tray.leftClick = [this] { startTimerHook(); };
  // The housekeeping round ends the program, after the open contact editor
  // has saved.
  tray.closeChosen = [this] { mainWindow_.requestClose(); };
  tray.callsChosen = [this] { mainWindow_.openCalls(); };
  tray.showChosen = [this] { mainWindow_.restoreAndActivate(); };
  tray_ = new TrayIcon(std::move(tray), this);
  tray_->show();

  EdgeButton::Handlers edge;
  edge.chosen = [this] {
    const SettingsRecord &s = session_.settings;
    // An edge counts as chosen only when its setting is exactly 1.
    return EdgeChoice{s.EdgeTop == 1, s.EdgeBottom == 1, s.EdgeLeft == 1, s.EdgeRight == 1};
  };
  edge.modalOpen = [] { return QApplication::activeModalWidget() != nullptr; };
  edge.bringMainUp = [this] { mainWindow_.restoreAndActivate(); };
  edge.setTopmost = [this](platform::WindowId w) { windows_.setTopmost(w); };
  edge_ = new EdgeButton(std::move(edge), this);

  // Registers with the main window; the destructor clears it again.
  mainWindow_.setActivation(this);
}

Activation::~Activation() { mainWindow_.setActivation(nullptr); }

bool Activation::armKey() {
  const std::int16_t hotKey = session_.settings.HotKey;
  // Runs before the grab so the portal binding follows the setting even when the grab fails; the
  // box below is modeless and deletes itself on close, so armKey returns at once.
  followPortalShortcut(hotKey);
  if (hook_.armKey(hotKey)) return true;
  auto *box = new QMessageBox(QMessageBox::Warning, ProgramTitle, keyInUseMessage(hotKey), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("KeyInUseMessage"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowIcon(programIcon());
  box->show();
  return false;
}

void Activation::followPortalShortcut(std::int16_t hotKey) {
  if (!platform::isWaylandSession()) return;
  // HotKey 2 to 12 means F2 to F12 (5 binds "F5"); the portal object is made only for such a key
  // when a portal is available, and once made, any other value binds it to an empty name.
  const bool chosen = hotKey >= 2 && hotKey <= 12;
  if (!portalShortcut_) {
    if (!chosen || !platform::PortalShortcut::available()) return;
    portalShortcut_ = new platform::PortalShortcut(this);
    connect(portalShortcut_, &platform::PortalShortcut::activated, this, &Activation::toggleFromShortcut);
  }
  portalShortcut_->bind(chosen ? QStringLiteral("F%1").arg(hotKey) : QString());
}

void Activation::startTimerHook() { timerHook_->start(); }

void Activation::runTimerHook() {
  // Stops the timer when called directly, so no pending tick runs the routine a second time.
  timerHook_->stop();
  routine_.run(session_.settings.HotKey);
}

void Activation::toggleFromShortcut() {
  // Cancels a run a key release or tray click has already scheduled, so one toggle runs the
  // routine once.
  timerHook_->stop();
  routine_.run(0);
}

platform::WindowId Activation::foregroundWindow() { return windows_.activeWindow(); }

platform::WindowId Activation::mainWindow() const { return platform::WindowId(mainWindow_.widget().winId()); }

bool Activation::isProgramWindow(platform::WindowId window) const { return platform::isProgramWindow(window); }

platform::WindowId Activation::openModalWindow() const {
  QWidget *modal = QApplication::activeModalWidget();
  return modal ? platform::WindowId(modal->winId()) : 0;
}

bool Activation::isMainMinimized() const {
  // A hidden main window counts as minimized, as does one in the minimized state.
  return !mainWindow_.widget().isVisible() || (mainWindow_.widget().windowState() & Qt::WindowMinimized);
}

void Activation::minimizeMain() { mainWindow_.hideInTray(); }

void Activation::restoreMain() { mainWindow_.restoreFromTray(); }

void Activation::setTopmost(platform::WindowId window) { windows_.setTopmost(window); }

void Activation::clearTopmost(platform::WindowId window) { windows_.clearTopmost(window); }

void Activation::setForegroundWindow(platform::WindowId window) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    // Only created widgets are compared, since winId() on any other would create a native window;
    // a window that matches none is ignored.
    if (w->testAttribute(Qt::WA_WState_Created) && platform::WindowId(w->winId()) == window) {
      windows_.activate(w);
      return;
    }
  }
}

platform::WindowId Activation::lastForegroundWindow() const { return mainWindow_.lastForegroundWindow(); }

void Activation::setLastForegroundWindow(platform::WindowId window) { mainWindow_.setLastForegroundWindow(window); }

void Activation::pressActivationKey(std::int16_t hotKey) { hook_.pressKey(hotKey); }
