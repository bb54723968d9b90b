/*
 * Forwards the label's mouse events as signals, with positions turned into twips; a press records
 * its button and the modal count so that the matching release can be checked.
 */
#include "ui/pointer_label.h"

#include "platform/desktop/twips.h"
#include "ui/modal_epoch.h"

#include <QMouseEvent>

PointerLabel::PointerLabel(QWidget *parent) : QLabel(parent) { setMouseTracking(true); }

void PointerLabel::mousePressEvent(QMouseEvent *e) {
  pressed_ |= e->button();
  pressEpoch_ = modalepoch::now();
  emit pressed(int(e->button()), Twips::fromPixels(e->position()));
}
void PointerLabel::mouseMoveEvent(QMouseEvent *e) { emit moved(int(e->buttons()), Twips::fromPixels(e->position())); }
void PointerLabel::mouseReleaseEvent(QMouseEvent *e) {
  const bool ours = (pressed_ & e->button()) && pressEpoch_ == modalepoch::now();
  // Cleared before the early return, so an unreported release still forgets its press.
  pressed_ &= ~e->button();
  if (!ours) return;
  emit released(int(e->button()), Twips::fromPixels(e->position()));
}
