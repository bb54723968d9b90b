#include "calls/one_line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <utility>

namespace {

// Features that the style's own drawing must place beside the text.
constexpr QStyleOptionViewItem::ViewItemFeatures kBesideText =
    QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText;

bool holdsLineBreak(const QString &text) {
  for (QChar c : text)
    if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return true;
  return false;
}

} // namespace

void OneLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (opt.text.isEmpty() || (opt.features & kBesideText) || (opt.state & QStyle::State_Editing) ||
      holdsLineBreak(opt.text)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget *widget = opt.widget;
  QStyle *style = widget ? widget->style() : QApplication::style();
  const QString shown = std::exchange(opt.text, QString());
  // From here the style sees the cell without its text: it measures and
  // draws nothing of it, and gives the place the text would have had. The
  // text lies inside it less the focus frame's margin, one line aligned as
  // the cell asks.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect =
      style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(margin, 0, -margin, 0);
  const LaidOut &text = laidOut(shown, opt, textRect.width());
  const QRect place = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, text.size.toSize(), textRect);
  if (!text.fits || place.top() < textRect.top() || place.top() + text.size.height() > textRect.bottom() + 1) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  // The background and the selection by the style, the text in the pen the
  // style gives it, and last the focus frame over them, in the style's order.
  const bool focus = opt.state & QStyle::State_HasFocus;
  opt.state &= ~QStyle::State_HasFocus;
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  const QPalette::ColorGroup enabled = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  const QPalette::ColorGroup group =
      enabled == QPalette::Normal && !(opt.state & QStyle::State_Active) ? QPalette::Inactive : enabled;
  const bool selected = opt.state & QStyle::State_Selected;
  painter->save();
  painter->setClipRect(opt.rect);
  painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  text.layout.draw(painter, QPointF(textRect.x(), place.top()));
  if (focus) {
    opt.state |= QStyle::State_HasFocus;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(opt);
    frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    frame.backgroundColor = opt.palette.color(enabled, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
  }
  painter->restore();
}

const OneLineDelegate::LaidOut &OneLineDelegate::laidOut(const QString &text, const QStyleOptionViewItem &option,
                                                         int width) const {
  if (option.font != laidOutFont_) {
    laidOut_.clear();
    laidOutFont_ = option.font;
  }
  const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, option.displayAlignment);
  const LaidOutKey key{text, width, int(alignment), int(option.direction)};
  if (const LaidOut *kept = laidOut_.object(key)) return *kept;

  auto *made = new LaidOut;
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(alignment);
  made->layout.setText(text);
  made->layout.setFont(option.font);
  made->layout.setTextOption(textOption);
  made->layout.beginLayout();
  QTextLine line = made->layout.createLine();
  line.setLineWidth(width);
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !made->layout.createLine().isValid();
  made->layout.endLayout();
  made->fits = oneLine && line.naturalTextWidth() <= width;
  made->size = made->layout.boundingRect().size();
  laidOut_.insert(key, made);
  return *made;
}
