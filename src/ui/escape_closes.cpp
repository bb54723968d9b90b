/*
 * Adds to a window an Escape shortcut that closes it.
 */
#include "ui/escape_closes.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void closeOnEscape(QWidget *window) {
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setObjectName(QStringLiteral("EscapeCloses"));
  // Fires only while the window holding it is active.
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}
