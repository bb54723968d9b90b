/*
 * Reroutes a push button's events into its own signals: presses and moves go out at once with
 * their place in twips, and mouseUp and mouseUpAt only on a release inside the button; Space,
 * Enter and the mnemonic all reach them through actFromKeyboard.
 */
#include "ui/mouse_up_button.h"

#include "platform/desktop/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

MouseUpButton::MouseUpButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
}

bool MouseUpButton::event(QEvent *e) {
  // The mnemonic: a button that acts on a release has no click to animate.
  if (e->type() == QEvent::Shortcut) {
    actFromKeyboard();
    return true;
  }
  return QPushButton::event(e);
}

void MouseUpButton::mousePressEvent(QMouseEvent *e) {
  setDown(true);
  emit pressed(int(e->button()), Twips::fromPixels(e->position()));
}

void MouseUpButton::mouseMoveEvent(QMouseEvent *e) { emit moved(int(e->buttons()), Twips::fromPixels(e->position())); }

void MouseUpButton::mouseReleaseEvent(QMouseEvent *e) {
  setDown(false);
  // A release dragged off the button only lifts it.
  if (!rect().contains(e->position().toPoint())) return;
  emit mouseUp(int(e->button()));
  emit mouseUpAt(int(e->button()), Twips::fromPixels(e->position()));
}

void MouseUpButton::keyPressEvent(QKeyEvent *e) {
  switch (e->key()) {
  case Qt::Key_Space:
    if (!e->isAutoRepeat()) setDown(true);
    return;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (!e->isAutoRepeat()) actFromKeyboard();
    return;
  default: QPushButton::keyPressEvent(e);
  }
}

void MouseUpButton::keyReleaseEvent(QKeyEvent *e) {
  if (e->key() != Qt::Key_Space || e->isAutoRepeat()) {
    QPushButton::keyReleaseEvent(e);
    return;
  }
  // Space acts only when its own press set the button down, so a lone release, whose press the
  // button never saw, does nothing.
  if (!isDown()) return;
  setDown(false);
  actFromKeyboard();
}

void MouseUpButton::actFromKeyboard() {
  if (!isEnabled()) return;
  emit mouseUp(int(Qt::LeftButton));
  // Reported as a release at the left edge, halfway down.
  emit mouseUpAt(int(Qt::LeftButton), Twips::fromPixels(QPointF(0, height() / 2.0)));
}
