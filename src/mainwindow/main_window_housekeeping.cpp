// What the housekeeping round asks of the main window, and the ends of the
// program it carries out: the tray menu's Close, a logout or shutdown.

#include "activation/activation.h"
#include "mainwindow/housekeeping_schedule.h"
#include "mainwindow/main_window.h"
#include "phone/phone_road.h"
#include "platform/desktop/locked_secret.h"
#include "platform/desktop/twips.h"
#include "platform/running_copy/run_time_files.h"
#include "platform/x11/program_windows.h"
#include "store/unsaved_contact.h"
#include "ui/caption_clock.h"
#include "ui/modal_registry.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
// How long a logout or shutdown waits for the open editor at most.
constexpr int kUnattendedEndMs = 2500;
} // namespace

void MainWindow::startHousekeeping() {
  // The round looks for a twin whenever a window comes or is renamed, and
  // follows the window in front as it changes. Watching takes a connection
  // of its own and a look at every window, which need not hold up the
  // window's first showing; the first round, which follows, looks anew.
  windows_.watchOtherWindows([this](platform::DesktopChange change) {
    // Two copies started together hear of each other at the same instant;
    // each looks at its own moment within the second, as the once-a-second
    // tick did, so that the first to look ends and the other finds it gone.
    wakeHousekeeping(change == platform::DesktopChange::Captions ? QRandomGenerator::global()->bounded(1000) : 0);
  });
  schedule_->start();
}

void MainWindow::requestClose() {
  closeRequested_ = true;
  // Before the first round the start's work after the first frame is still
  // queued (a second or more after a message at start): the request is
  // not left waiting for it.
  if (!schedule_->started()) {
    housekeeping_->endIfRequested();
    return;
  }
  wakeHousekeeping();
}

void MainWindow::endSession() {
  schedule_->stop();
  // The session waits a few seconds at most, and nobody answers a box now:
  // whatever still waits on one when the time is up is not waited for.
  modals_.setUnattended();
  QTimer::singleShot(kUnattendedEndMs, this, [this] { endProgramAtOnce(); });
  const bool rescued = modals_.rescue();
  closeRequested_ = true;
  if (modals_.close() && rescued) dropUnsavedContact(session_.folders.privateData);
  endProgramAtOnce();
}

bool MainWindow::closeEditorIfOpen() {
  if (modals_.close()) return true;
  // The save was refused (the user has been told why): the program still
  // ends as asked, with the editor's text kept for the next start.
  if (!modals_.rescue()) return false;
  QMessageBox::information(this, ProgramTitle,
                           QCoreApplication::translate("MainWindow",
                                                       "The contact could not be saved, so its text was kept in %1.\n\n"
                                                       "It is shown again when the program next starts.")
                               .arg(unsavedContactPath(session_.folders.privateData)));
  return true;
}

void MainWindow::cancelClose() {
  closeRequested_ = false;
  // The tray menu's Close took the icon away; the program stays, so does its icon.
  if (activation_ && !activation_->trayIcon().isShown()) activation_->trayIcon().show();
}

void MainWindow::endProgramAtOnce() {
  platform::endRunTimeFiles();
  endHeldPhoneCalls();           // both phones hear BYE rather than silence
  platform::wipeLockedSecrets(); // the phone system's password, read once for the run
  std::fflush(nullptr);
  ::_exit(0);
}

bool MainWindow::isNormalState() const {
  if (shownFor_.isValid() && shownFor_.elapsed() < kPlacingMs) return false;
  return isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

bool MainWindow::isMinimized() const { return !isVisible() || (windowState() & Qt::WindowMinimized); }

QPoint MainWindow::windowPosTwips() const {
  // The frame's corner, as the window is placed at start-up.
  return Twips::fromPixels(windowframe::outerTopLeft(*this));
}

QPoint MainWindow::savedPosTwips() const { return QPoint(session_.settings.WindowLeft, session_.settings.WindowTop); }

void MainWindow::savePosTwips(QPoint leftTop) {
  session_.settings.WindowLeft = leftTop.x();
  session_.settings.WindowTop = leftTop.y();
  session_.saveSettings();
}

QString MainWindow::caption() const { return windowTitle(); }
void MainWindow::setCaption(const QString &caption) { setWindowTitle(caption); }

platform::WindowId MainWindow::findOtherWindowByCaption(const QString &caption) {
  return windows_.findOtherWindow({caption});
}

platform::WindowId MainWindow::findOtherWindowByCaptionNow(const QString &caption) {
  return windows_.findOtherWindowNow({caption});
}

platform::WindowId MainWindow::activeWindow() { return windows_.activeWindow(); }

bool MainWindow::isOwnWindow(platform::WindowId window) const { return platform::isProgramWindow(window); }

void MainWindow::setEdgeWatching(bool on) {
  edgeWatching_ = on;
  if (activation_) activation_->setEdgeWatching(on);
}
