#pragma once
// A column header: the group's name centred when it fits, otherwise shown
// from its start and cut at the right end with "…", so that a long name
// still tells which group it is.

#include "ui/accessible.h"
#include "ui/pointer_label.h"

class HeaderLabel : public PointerLabel {
  Q_OBJECT
public:
  using PointerLabel::PointerLabel;
  // Whether the keyboard is on this header: a frame shows it.
  void setKeyboardCurrent(bool on) {
    keyboardCurrent_ = on;
    accessible::markKeyboardItem(this, on);
    update();
  }
  bool isKeyboardCurrent() const { return keyboardCurrent_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  bool keyboardCurrent_ = false;
};
