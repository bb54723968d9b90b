#include "startup/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

struct Item {
  const char *trayName;
  QKeyCombination key;
  bool keyOfItsOwn; // false: the main window has the key already, the menu only shows it
};

// Ctrl+E is the contact's email and Ctrl+Z the undo, so their neighbours
// with Shift open Export and Recently deleted.
const Item kItems[] = {
    {"mnuImport", Qt::CTRL | Qt::Key_I, true},
    {"mnuExport", Qt::CTRL | Qt::SHIFT | Qt::Key_E, true},
    {"mnuRecentlyDeleted", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, true},
    {"mnuSync", Qt::CTRL | Qt::SHIFT | Qt::Key_S, true},
    {"mnuCalls", Qt::CTRL | Qt::Key_L, false},
};

} // namespace

QMenu *addWindowMenu(QWidget &mainWindow, QMenu &trayMenu) {
  auto *menu = new QMenu(&mainWindow);
  menu->setObjectName(QStringLiteral("WindowMenu"));
  for (const Item &item : kItems) {
    QAction *tray = trayMenu.findChild<QAction *>(QString::fromLatin1(item.trayName));
    if (!tray) continue;
    auto *action = new QAction(tray->text(), menu);
    action->setObjectName(QString::fromLatin1(item.trayName) + QStringLiteral("Key"));
    action->setShortcut(QKeySequence(item.key));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, tray, [tray] {
      // A dial or an editor open over the window has the user.
      if (!QApplication::activeModalWidget()) tray->trigger();
    });
    menu->addAction(action);
    // The menu's own actions answer their keys only while it is open.
    if (item.keyOfItsOwn) mainWindow.addAction(action);
  }
  return menu;
}
