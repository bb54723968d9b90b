#pragma once
// The windows the tray menu opens (Import, Export, Recently deleted, Sync,
// Calls), reached from the main window too: each by a key, and all of them
// from a menu that Shift+F10 or the Menu key opens over the main window.

class QMenu;
class QWidget;

// Copies the tray menu's items into a menu of `mainWindow` (named
// "WindowMenu"), for the main window to open on Shift+F10 or the Menu key,
// and gives them their keys there. Call it once the tray menu holds its
// items.
QMenu *addWindowMenu(QWidget &mainWindow, QMenu &trayMenu);
