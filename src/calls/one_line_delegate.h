#pragma once
// Draws a list's cells exactly as the style's own item delegate does, but
// lays each cell's text out once instead of three times: the style measures
// the text to place it, lays it out again to see whether it must be cut
// short, and a third time to draw it. Over a list repainted on every key of
// a search, that is most of the paint. The texts laid out last are kept for
// the next paint: the same names, times and outcomes come back key after key.
//
// Only the common cell is drawn here: one line of text that fits its
// column. A cell whose text is cut short ("..."), holds a line break or is
// taller than its row, and any cell with an icon or a check box, is drawn by
// the style as before.

#include <QCache>
#include <QFont>
#include <QHashFunctions>
#include <QStyledItemDelegate>
#include <QTextLayout>

class OneLineDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
  // A cell's text laid out as one line in a place of a given width.
  struct LaidOut {
    QTextLayout layout;
    bool fits = false; // one line, no wider than the place
    QSizeF size;
  };
  // What a laid-out text depends on beside the font.
  struct LaidOutKey {
    QString text;
    int width;
    int alignment;
    int direction;
    bool operator==(const LaidOutKey &) const = default;
    friend size_t qHash(const LaidOutKey &key, size_t seed = 0) {
      return qHashMulti(seed, key.text, key.width, key.alignment, key.direction);
    }
  };
  // About four screens of the Calls window's cells.
  static constexpr int kLaidOutKept = 256;

  const LaidOut &laidOut(const QString &text, const QStyleOptionViewItem &option, int width) const;

  mutable QCache<LaidOutKey, LaidOut> laidOut_{kLaidOutKept};
  mutable QFont laidOutFont_;
};
