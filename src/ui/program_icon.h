#pragma once
#include <QIcon>

// The program's icon: every window and the tray icon take it from here.
QIcon programIcon();
