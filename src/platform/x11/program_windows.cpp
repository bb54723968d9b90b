/*
 * Matches a window id against the native ids of the application's top-level widgets.
 */
#include "platform/x11/program_windows.h"

#include <QApplication>
#include <QWidget>

namespace platform {

bool isProgramWindow(WindowId window) {
  if (window == 0) return false;
  // Only created widgets are asked, since winId() would otherwise create a native window.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->testAttribute(Qt::WA_WState_Created) && WindowId(w->winId()) == window) return true;
  return false;
}

} // namespace platform
