/*
 * Adds the "Sync…" action to a menu, placed before the item named mnuCalls when one exists, and
 * runs the given callback each time it is triggered.
 */
#include "sync/sync_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void addSyncItem(QMenu *menu, std::function<void()> chosen) {
  auto *item = new QAction(QCoreApplication::translate("SyncMenu", "Sync…"), menu);
  item->setObjectName(QStringLiteral("mnuSync"));
  QAction *calls = nullptr;
  for (QAction *a : menu->actions())
    if (a->objectName() == QStringLiteral("mnuCalls")) calls = a;
  menu->insertAction(calls, item); // at the end when there is no Calls item
  QObject::connect(item, &QAction::triggered, menu, [chosen = std::move(chosen)] { chosen(); });
}
