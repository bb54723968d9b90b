// The floor of the start-up measurement: an empty Qt window of the main
// window's size and kind, shown as soon as the program runs.

#include "mainwindow/edit_layout.h"
#include "platform/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral(" Empty window"));
  window.setFixedSize(Twips::toPixels(editlayout::kClientSize));
  window.show();
  return app.exec();
}
