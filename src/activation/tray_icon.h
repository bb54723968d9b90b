#pragma once
// The program's icon in the tray, with the tip "Dialer": a left click brings
// the main window up (or puts it away when it was in front), a right click
// opens the menu "Show" / "Close" / "Cancel" and the program's own items.

#include <QObject>

#include <functional>
#include <memory>

namespace platform {
class BlockedClicks;
}

class QAction;
class QMenu;
class QSystemTrayIcon;

class TrayIcon : public QObject {
  Q_OBJECT
public:
  struct Handlers {
    std::function<void()> leftClick;   // the activation routine, 100 ms later
    std::function<void()> anyClick;    // before either click acts: note the window in front
    std::function<void()> closeChosen; // the menu's Close, after the icon is gone
    std::function<void()> callsChosen; // the menu's "Calls…"
    std::function<void()> showChosen;  // the menu's "Show"
  };
  TrayIcon(Handlers handlers, QObject *parent = nullptr);
  ~TrayIcon() override;

  void show();
  void remove();
  bool isShown() const;
  QMenu *menu() const { return popup_; } // mnuPopup
  // A second line under "Dialer" (the address-book sync's state), or none.
  void setTipDetail(const QString &detail);
  QString tip() const;
  // A message from the icon that goes away by itself.
  void showNotice(const QString &text);

private:
  void clicked(bool left);
  void addCallsItem();

  Handlers handlers_;
  std::unique_ptr<platform::BlockedClicks> whileModal_;
  QSystemTrayIcon *icon_ = nullptr;
  QMenu *popup_ = nullptr;
};
