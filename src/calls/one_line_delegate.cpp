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
  // From here the style sees the cell without its text: it measures and
  // draws nothing of it, and places the text where it would have.
  const QString text = std::exchange(opt.text, QString());

  // The text as the style lays it out: inside the text's place less the
  // focus frame's margin, one line aligned as the cell asks.
  const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = place.adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(opt.direction);
  textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
  QTextLayout layout(text, opt.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  const QRect laidOut = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                            layout.boundingRect().size().toSize(), textRect);
  if (!oneLine || line.naturalTextWidth() > textRect.width() || laidOut.top() < textRect.top() ||
      laidOut.top() + line.height() > textRect.bottom() + 1) {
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
  layout.draw(painter, QPointF(textRect.x(), laidOut.top()));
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
