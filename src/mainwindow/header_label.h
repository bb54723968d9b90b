#pragma once
// A column header: the group's name centred when it fits, otherwise shown
// from its start and cut at the right end, so that a long name still tells
// which group it is.

#include "ui/pointer_label.h"

class HeaderLabel : public PointerLabel {
  Q_OBJECT
public:
  using PointerLabel::PointerLabel;

protected:
  void paintEvent(QPaintEvent *event) override;
};
