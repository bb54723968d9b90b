#pragma once
// The tray menu's items "Import contacts…" and "Export contacts…", put
// after the menu's own items.

#include <QString>

#include <functional>

class QMenu;
class QWidget;

void addExchangeItems(QMenu *menu, QWidget *parent, std::function<QString()> dataFolder, std::function<void()> shown);
