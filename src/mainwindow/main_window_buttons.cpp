// The main window's buttons: each acts on the release of any mouse button
// over it and leaves the focus on the invisible focus holder.

#include "bulk/global_form.h"
#include "dialing/dial_number.h"
#include "dialing/dial_sequence.h"
#include "dialing/links.h"
#include "mainwindow/about_form.h"
#include "mainwindow/main_window.h"
#include "ui/mouse_up_button.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

void MainWindow::connectButtons() {
  auto button = [this](const char *name) { return findChild<MouseUpButton *>(QString::fromLatin1(name)); };
  connect(button("WebSiteBtn"), &MouseUpButton::mouseUp, this, [this] {
    holdFocus_->setFocus();
    openWebLink(session_, makerHomePage());
  });
  connect(button("UpgradesBtn"), &MouseUpButton::mouseUp, this, [this] {
    holdFocus_->setFocus();
    AboutForm about(session_, this);
    about.exec();
  });
  connect(button("OptionsBtn"), &MouseUpButton::mouseUp, this, [this] {
    holdFocus_->setFocus();
    if (optionsOpener_) optionsOpener_();
  });
  connect(button("GlobChangeBtn"), &MouseUpButton::mouseUp, this, [this] {
    holdFocus_->setFocus();
    GlobalForm form(session_, *this);
    form.exec();
  });
  connect(emailButton_, &MouseUpButton::mouseUp, this, &MainWindow::emailShownContact);
  connect(dialButton_, &MouseUpButton::mouseUp, this, &MainWindow::dialShownContact);
}

void MainWindow::dialShownContact() {
  // A dial already under way refuses this one, which then changes nothing.
  if (dialUnderWay()) return;
  holdFocus_->setFocus();
  dialButton_->setCursor(Qt::WaitCursor);
  CallOrigin origin;
  origin.source = kSourceMainWindow;
  if (pointing_.hovered().list >= 1 && pointing_.hovered().list <= 3) {
    origin.group = session_.columnGroups[pointing_.hovered().list - 1];
    origin.slot = pointing_.hovered().index;
  }
  origin.name = cName_->text().trimmed();
  dialAsDialButton(cPhone_->text(), origin);
  dialButton_->unsetCursor();
}

void MainWindow::dialAsDialButton(const QString &shownNumber, const CallOrigin &origin) {
  dialNumber(session_, shownNumber, this, origin, phoneSystem_);
  if (session_.settings.AutoMinimize == 1) hideInTray();
}

CallOrigin MainWindow::handedOverOrigin() {
  CallOrigin origin;
  origin.source = kSourceHandedOver;
  return origin;
}

bool MainWindow::takeHandedOverNumber(const QString &number, const CallOrigin &origin) {
  if (dialUnderWay() || handOverPending_) return false;
  // Dialled from the event loop: the hand-over is answered first, and the
  // dial's own waits do not run inside the socket's handler.
  handOverPending_ = true;
  QTimer::singleShot(0, this, [this, number, origin] {
    dialAsDialButton(number, origin);
    handOverPending_ = false;
  });
  return true;
}

void MainWindow::emailShownContact() {
  holdFocus_->setFocus();
  startEmail(session_, cEmail_->text());
  holdFocus_->setFocus();
  // When the mail program has already taken the focus, the window stays up:
  // minimising it then would hide what the user is looking at.
  if (session_.settings.AutoMinimize == 1 && isActiveWindow()) hideInTray();
}
