#pragma once
// One name slot of a column: the contact's name as caption, its details text
// (number, character 0, email) as tag, and its colour as background.

#include "store/records.h"

#include "ui/pointer_label.h"

#include <QColor>

class SlotLabel : public PointerLabel {
  Q_OBJECT
public:
  SlotLabel(int column, int index, QWidget *parent);

  int column() const { return column_; }
  int index() const { return index_; }
  bool isEmptySlot() const { return text().isEmpty(); }

  QString tag() const { return tag_; }
  void setTag(const QString &tag) { tag_ = tag; }

  Colour background() const { return background_; }
  void setBackground(Colour colour);
  // Shows the slot in the system's highlight colours, or plain again.
  void setHighlighted(bool on);
  // Whether the keyboard is on this slot (a screen reader reads it as focused).
  bool isKeyboardCurrent() const { return keyboardCurrent_; }
  void setKeyboardCurrent(bool on) { keyboardCurrent_ = on; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void showColours(const QColor &window, const QColor &text);

  int column_;
  int index_;
  QString tag_;
  Colour background_ = kWhite;
  bool keyboardCurrent_ = false;
  QColor shownText_; // the text colour the slot shows, kept by a change of background
};
