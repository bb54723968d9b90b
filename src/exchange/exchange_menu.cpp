#include "exchange/exchange_menu.h"

#include "exchange/exchange_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void addExchangeItems(QMenu *menu, QWidget *parent, std::function<QString()> dataFolder, std::function<void()> shown) {
  auto *importItem = new QAction(QCoreApplication::translate("ExchangeMenu", "Import contacts…"), menu);
  importItem->setObjectName(QStringLiteral("mnuImport"));
  auto *exportItem = new QAction(QCoreApplication::translate("ExchangeMenu", "Export contacts…"), menu);
  exportItem->setObjectName(QStringLiteral("mnuExport"));
  // A section of their own right after Close and Cancel: Close stays the
  // first entry and whatever the menu holds after them stays the last, where
  // the keyboard finds them.
  const QList<QAction *> items = menu->actions();
  QAction *before = nullptr;
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (items[i]->objectName() == QStringLiteral("mnuCloseMenu")) before = items[i + 1];
  menu->insertActions(before, {importItem, exportItem});
  menu->insertSeparator(importItem);
  QObject::connect(importItem, &QAction::triggered, menu, [parent, dataFolder, shown] {
    importContactsInteractively(parent, dataFolder(), QString(), std::nullopt, shown);
  });
  QObject::connect(exportItem, &QAction::triggered, menu,
                   [parent, dataFolder] { exportContactsInteractively(parent, dataFolder(), {}); });
}
