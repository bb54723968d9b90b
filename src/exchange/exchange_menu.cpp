#include "exchange/exchange_menu.h"

#include "exchange/exchange_dialogs.h"

#include <QAction>
#include <QMenu>

void addExchangeItems(QMenu *menu, QWidget *parent, std::function<QString()> dataFolder,
                      std::function<void()> shown) {
  QAction *first = menu->actions().value(0);
  auto *importItem = new QAction(QStringLiteral("Import contacts…"), menu);
  importItem->setObjectName(QStringLiteral("mnuImport"));
  auto *exportItem = new QAction(QStringLiteral("Export contacts…"), menu);
  exportItem->setObjectName(QStringLiteral("mnuExport"));
  menu->insertAction(first, importItem);
  menu->insertAction(first, exportItem);
  menu->insertSeparator(first);
  QObject::connect(importItem, &QAction::triggered, menu, [parent, dataFolder, shown] {
    importContactsInteractively(parent, dataFolder(), QString(), std::nullopt, shown);
  });
  QObject::connect(exportItem, &QAction::triggered, menu,
                   [parent, dataFolder] { exportContactsInteractively(parent, dataFolder(), {}); });
}
