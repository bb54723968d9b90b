#pragma once
// The tray menu's item "Sync…", put right before "Calls…", which stays last.

#include <functional>

class QMenu;

void addSyncItem(QMenu *menu, std::function<void()> chosen);
