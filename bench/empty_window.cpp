// The floor of the start-up measurement: an empty Qt window of the main
// window's size and kind, shown as soon as the program runs. With
// WITH_ONE_TEXT_FIELD set it holds one text field in the program's dialog
// font: the first text a window lays out loads the fonts, a cost any window
// that shows text pays before it is mapped.

#include "mainwindow/main_window_layout.h"
#include "platform/desktop/twips.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral(" Empty window"));
  window.setFixedSize(Twips::toPixels(mainwindowlayout::kClientSize));
  if (qEnvironmentVariableIsSet("WITH_ONE_TEXT_FIELD")) {
    auto *field = new QLineEdit(QStringLiteral("Find"), &window);
    field->setFont(dialogFont());
  }
  window.show();
  return app.exec();
}
