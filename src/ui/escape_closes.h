#pragma once
// Escape closes a window that has no Cancel of its own, as its close box does.

class QWidget;

void closeOnEscape(QWidget *window);
