#include "ui/mouse_up_button.h"

#include "platform/twips.h"

#include <QMouseEvent>

MouseUpButton::MouseUpButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void MouseUpButton::mousePressEvent(QMouseEvent *e) {
  setDown(true);
  emit pressed(int(e->button()), Twips::fromPixels(e->position()));
}

void MouseUpButton::mouseMoveEvent(QMouseEvent *e) { emit moved(int(e->buttons()), Twips::fromPixels(e->position())); }

void MouseUpButton::mouseReleaseEvent(QMouseEvent *e) {
  setDown(false);
  if (rect().contains(e->position().toPoint())) emit mouseUp(int(e->button()));
}
