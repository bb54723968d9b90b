#pragma once
// A control put at its place, given in twips, under its name.

#include "platform/desktop/twips.h"

#include <QRect>
#include <QString>

template <typename W> W *placed(W *widget, const QString &name, const QRect &twips) {
  widget->setObjectName(name);
  widget->setGeometry(Twips::toPixels(twips));
  return widget;
}
