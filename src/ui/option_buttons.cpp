#include "ui/option_buttons.h"

#include "ui/mouse_up_button.h"
#include "ui/placed.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPalette>

namespace {

// A button that stays down shows it in the palette's selection colours:
// the style's own sunken face is a faint shade of the window around it,
// and the selection colours stand apart from it in light and dark palettes.
void markWhenChosen(QAbstractButton *b) {
  QObject::connect(b, &QAbstractButton::toggled, b, [b](bool chosen) {
    if (!chosen) {
      b->setPalette(QPalette()); // back to the window's own
      return;
    }
    const QPalette window = b->parentWidget() ? b->parentWidget()->palette() : b->palette();
    QPalette p;
    p.setColor(QPalette::Button, window.color(QPalette::Highlight));
    p.setColor(QPalette::ButtonText, window.color(QPalette::HighlightedText));
    b->setPalette(p);
  });
}

} // namespace

OptionButtons::OptionButtons(QWidget *parent, const QString &name, const std::vector<Option> &options,
                             std::function<void(int)> released)
    : QObject(parent) {
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (const Option &o : options) {
    auto *b = placed(new MouseUpButton(o.caption, parent), QStringLiteral("%1_%2").arg(name).arg(o.index), o.twips);
    b->setCheckable(true);
    b->setAutoDefault(false);
    markWhenChosen(b);
    group_->addButton(b, o.index);
    const int index = o.index;
    connect(b, &MouseUpButton::mouseUp, this, [this, b, index, released] { choose(b, index, released); });
    // The arrow keys move the choice along the row by clicking the next
    // button: a choice shown is a choice made, as a release makes it.
    connect(b, &QAbstractButton::clicked, this, [this, b, index, released] { choose(b, index, released); });
    b->installEventFilter(this);
  }
}

bool OptionButtons::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (key->key() != Qt::Key_Right && key->key() != Qt::Key_Left) return false;
  const QList<QAbstractButton *> all = group_->buttons(); // in the order they were made
  const qsizetype at = all.indexOf(static_cast<QAbstractButton *>(watched));
  if (at < 0) return false;
  const int step = key->key() == Qt::Key_Right ? 1 : -1;
  // The choice moves with the focus when it was on the chosen button.
  const bool carry = all[at]->isChecked();
  for (qsizetype i = at + step; i >= 0 && i < all.size(); i += step) {
    QAbstractButton *next = all[i];
    if (!next->isEnabled() || !next->isVisible()) continue;
    next->setFocus(Qt::TabFocusReason);
    if (carry) next->click(); // as Qt's own arrows do along a row
    break;
  }
  return true;
}

void OptionButtons::choose(MouseUpButton *b, int index, const std::function<void(int)> &released) {
  // The handlers put the focus away, as after a click; a choice made from
  // the keyboard keeps it where the keyboard is.
  const bool keyboard = b->hasFocus();
  select(index);
  if (released) released(index);
  if (keyboard && b->isVisible()) b->setFocus();
}

int OptionButtons::selected() const { return group_->checkedId(); }

void OptionButtons::select(int index) {
  if (QAbstractButton *b = group_->button(index)) b->setChecked(true);
}

MouseUpButton *OptionButtons::button(int index) const { return static_cast<MouseUpButton *>(group_->button(index)); }

std::vector<MouseUpButton *> OptionButtons::buttons() const {
  std::vector<MouseUpButton *> all;
  for (QAbstractButton *b : group_->buttons()) all.push_back(static_cast<MouseUpButton *>(b));
  return all;
}

MouseUpButton *pushCheckBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                            std::function<void(bool)> released) {
  auto *b = placed(new MouseUpButton(caption, parent), name, twips);
  b->setCheckable(true);
  b->setAutoDefault(false);
  markWhenChosen(b);
  QObject::connect(b, &MouseUpButton::mouseUp, b, [b, released] {
    const bool keyboard = b->hasFocus();
    b->setChecked(!b->isChecked());
    if (released) released(b->isChecked());
    if (keyboard && b->isVisible()) b->setFocus();
  });
  return b;
}
