#include "activation/tray_icon.h"

#include "platform/x11/blocked_clicks.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

TrayIcon::TrayIcon(Handlers handlers, QObject *parent) : QObject(parent), handlers_(std::move(handlers)) {
  popup_ = new QMenu;
  popup_->setObjectName(QStringLiteral("mnuPopup"));
  // First, as desktop users look for it: brings the main window up whether
  // or not it was in front (a left click puts it away when it was).
  QAction *showItem = popup_->addAction(QCoreApplication::translate("TrayIcon", "Show"));
  showItem->setObjectName(QStringLiteral("mnuShow"));
  connect(showItem, &QAction::triggered, this, [this] {
    if (handlers_.showChosen) handlers_.showChosen();
  });
  QAction *close = popup_->addAction(QCoreApplication::translate("TrayIcon", "Close"));
  close->setObjectName(QStringLiteral("mnuClose"));
  QAction *cancel = popup_->addAction(QCoreApplication::translate("TrayIcon", "Cancel"));
  cancel->setObjectName(QStringLiteral("mnuCloseMenu"));
  connect(close, &QAction::triggered, this, [this] {
    remove();
    if (handlers_.closeChosen) handlers_.closeChosen();
  });
  // Cancel only closes the menu, which the menu does by itself.
  // The program's own items follow Close and Cancel.
  addCallsItem();

  icon_ = new QSystemTrayIcon(programIcon(), this);
  icon_->setObjectName(QStringLiteral("TrayIcon"));
  //: The tray icon's tip: what the program is, a telephone dialer.
  icon_->setToolTip(QCoreApplication::translate("TrayIcon", "Dialer"));
  icon_->setContextMenu(popup_);
  connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // The second click of a double click acts like any other left click;
    // the middle button does nothing; the menu opens by itself on a right
    // click.
    const bool left = reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick;
    if (left || reason == QSystemTrayIcon::Context) clicked(left);
  });

  // While a modal dialog is open Qt keeps the icon's clicks from it; the
  // menu's Close must still work then, so the clicks are fetched here.
  platform::BlockedClicks::Watch watch;
  watch.blocked = [] { return QApplication::activeModalWidget() != nullptr; };
  watch.covers = [this](QPoint global) { return icon_->isVisible() && icon_->geometry().contains(global); };
  watch.released = [this](int button) {
    if (button != 1 && button != 3) return;
    // Out of the window system's event, as Qt would open it itself.
    QTimer::singleShot(0, this, [this, button] {
      if (button == 3) popup_->popup(QCursor::pos());
      clicked(button == 1);
    });
  };
  whileModal_ = std::make_unique<platform::BlockedClicks>(std::move(watch));
}

void TrayIcon::setTipDetail(const QString &detail) {
  icon_->setToolTip(detail.isEmpty() ? QCoreApplication::translate("TrayIcon", "Dialer")
                                     : QCoreApplication::translate("TrayIcon", "Dialer") + QLatin1Char('\n') + detail);
}

QString TrayIcon::tip() const { return icon_->toolTip(); }

void TrayIcon::showNotice(const QString &text) {
  icon_->showMessage(QCoreApplication::translate("TrayIcon", "Dialer"), text, QSystemTrayIcon::Information, 15000);
}

void TrayIcon::addCallsItem() {
  popup_->addSeparator();
  QAction *calls = popup_->addAction(QCoreApplication::translate("TrayIcon", "Calls…"));
  calls->setObjectName(QStringLiteral("mnuCalls"));
  connect(calls, &QAction::triggered, this, [this] {
    if (handlers_.callsChosen) handlers_.callsChosen();
  });
}

void TrayIcon::clicked(bool left) {
  if (handlers_.anyClick) handlers_.anyClick();
  if (left && handlers_.leftClick) handlers_.leftClick();
}

TrayIcon::~TrayIcon() { delete popup_; }

void TrayIcon::show() { icon_->show(); }
void TrayIcon::remove() { icon_->hide(); }
bool TrayIcon::isShown() const { return icon_->isVisible(); }
