#include "ui/pointer_label.h"

#include "platform/twips.h"

#include <QMouseEvent>

PointerLabel::PointerLabel(QWidget *parent) : QLabel(parent) { setMouseTracking(true); }

void PointerLabel::mousePressEvent(QMouseEvent *e) { emit pressed(int(e->button()), Twips::fromPixels(e->position())); }
void PointerLabel::mouseMoveEvent(QMouseEvent *e) { emit moved(int(e->buttons()), Twips::fromPixels(e->position())); }
void PointerLabel::mouseReleaseEvent(QMouseEvent *e) { emit released(int(e->button()), Twips::fromPixels(e->position())); }
