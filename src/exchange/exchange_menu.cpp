#include "exchange/exchange_menu.h"

#include "exchange/exchange_dialogs.h"

#include <QAction>
#include <QMenu>

void addExchangeItems(QMenu *menu, QWidget *parent, std::function<QString()> dataFolder,
                      std::function<void()> shown) {
  // After the menu's own items: Close stays the first, where the keyboard finds it.
  menu->addSeparator();
  auto *importItem = new QAction(QStringLiteral("Import contacts…"), menu);
  importItem->setObjectName(QStringLiteral("mnuImport"));
  auto *exportItem = new QAction(QStringLiteral("Export contacts…"), menu);
  exportItem->setObjectName(QStringLiteral("mnuExport"));
  menu->addAction(importItem);
  menu->addAction(exportItem);
  QObject::connect(importItem, &QAction::triggered, menu, [parent, dataFolder, shown] {
    importContactsInteractively(parent, dataFolder(), QString(), std::nullopt, shown);
  });
  QObject::connect(exportItem, &QAction::triggered, menu,
                   [parent, dataFolder] { exportContactsInteractively(parent, dataFolder(), {}); });
}
