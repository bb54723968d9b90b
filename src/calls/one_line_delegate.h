#pragma once
// Draws a list's cells exactly as the style's own item delegate does, but
// lays each cell's text out once instead of three times: the style measures
// the text to place it, lays it out again to see whether it must be cut
// short, and a third time to draw it. Over a list repainted on every key of
// a search, that is most of the paint.
//
// Only the common cell is drawn here: one line of text that fits its
// column. A cell whose text is cut short ("..."), holds a line break or is
// taller than its row, and any cell with an icon or a check box, is drawn by
// the style as before.

#include <QStyledItemDelegate>

class OneLineDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
