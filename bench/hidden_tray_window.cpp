// The floor of the idle measurements: a Qt window that is made but hidden,
// with a tray icon, and nothing else: what any resident Qt program costs
// while it waits.

#include "ui/program_icon.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral(" Hidden window"));
  window.winId();
  QSystemTrayIcon tray(programIcon());
  tray.show();
  return app.exec();
}
