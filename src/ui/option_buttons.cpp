#include "ui/option_buttons.h"

#include "ui/mouse_up_button.h"
#include "ui/placed.h"

#include <QButtonGroup>

OptionButtons::OptionButtons(QWidget *parent, const QString &name, const std::vector<Option> &options,
                             std::function<void(int)> released)
    : QObject(parent) {
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (const Option &o : options) {
    auto *b = placed(new MouseUpButton(o.caption, parent), QStringLiteral("%1_%2").arg(name).arg(o.index), o.twips);
    b->setCheckable(true);
    b->setAutoDefault(false);
    group_->addButton(b, o.index);
    const int index = o.index;
    connect(b, &MouseUpButton::mouseUp, this, [this, index, released] {
      select(index);
      if (released) released(index);
    });
  }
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
  QObject::connect(b, &MouseUpButton::mouseUp, b, [b, released] {
    b->setChecked(!b->isChecked());
    if (released) released(b->isChecked());
  });
  return b;
}
