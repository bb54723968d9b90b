/*
 * A help panel builds its two plain-text labels, fills them from its QuickHelp by key, and keeps a
 * map from hooked controls to keys, so that a pointer move over one of them shows that control's
 * help.
 */
#include "ui/help_panel.h"

#include "ui/form_controls.h"

#include <QEvent>
#include <QLabel>

namespace {

// A COLORREF: red 0xFF, green 0xFF, blue 0xC0.
constexpr Colour kLightYellow = 0x00C0FFFF;

} // namespace

HelpPanel::HelpPanel(QWidget *parent, const QString &name, const QRect &twips, const HelpTable &table,
                     const QRect &headingTwips, const QRect &bodyTwips)
    : QFrame(parent), help_(table) {
  placed(this, name, twips);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setBackground(this, kLightYellow);
  heading_ = placed(new QLabel(this), QStringLiteral("HelpLabel_0"), headingTwips);
  heading_->setFont(fieldLabelFont());
  body_ = placed(new QLabel(this), QStringLiteral("HelpLabel_1"), bodyTwips);
  for (QLabel *label : {heading_, body_}) {
    // Plain text, so any markup in the help table is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
}

void HelpPanel::showHelp(const QString &key) {
  const HelpItem *item = help_.show(key);
  // On a null item the labels keep what they already show.
  if (!item) return;
  heading_->setText(item->heading);
  // The table keeps CR LF line ends; a label breaks lines at LF alone.
  body_->setText(QString(item->body).remove(QLatin1Char('\r')));
}

void HelpPanel::hook(QWidget *control, const QString &key) {
  // Moves must reach the filter even with no button held.
  control->setMouseTracking(true);
  // A control hooked again only gets its new key; the filter is installed once.
  if (!keys_.contains(control)) control->installEventFilter(this);
  keys_.insert(control, key);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseMove) {
    const QString key = keys_.value(watched);
    if (!key.isEmpty()) showHelp(key);
  }
  // The move still reaches the control itself.
  return false;
}
