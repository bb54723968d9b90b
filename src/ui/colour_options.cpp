/*
 * Builds the fifteen checkable colour buttons of the highlight palette in one exclusive group,
 * with each button's id equal to its palette index. A colour is picked when the mouse is released:
 * select checks it, then the callback gets the index. Each button's spoken description follows its
 * checked state.
 */
#include "ui/colour_options.h"

#include "ui/accessible.h"
#include "ui/colours.h"
#include "ui/form_controls.h"
#include "ui/mouse_up_button.h"

#include <QButtonGroup>

namespace {

constexpr QSize kColorOption(450, 336);

QString colourSheet(Colour colour) {
  return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                        "QPushButton:checked { border: 3px solid black; }")
      .arg(toQColor(colour).name());
}

} // namespace

ColourOptions::ColourOptions(QWidget *parent, const std::array<QPoint, 15> &places, std::function<void(int)> released)
    : QObject(parent) {
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (int i = 0; i < 15; ++i) {
    auto *option = placed(new MouseUpButton(QString(), parent), QStringLiteral("ColorOption_%1").arg(i),
                          QRect(places[i], kColorOption));
    option->setCheckable(true);
    option->setAutoDefault(false);
    option->setStyleSheet(colourSheet(kHighlightPalette[i]));
    group_->addButton(option, i);
    // The colour is the whole meaning of the button: it is said in words.
    accessible::describe(option, accessible::paletteColourName(i), accessible::colourChoice(i, false));
    // Keeps the spoken description in step whether the check changes by a click or through select.
    connect(option, &QAbstractButton::toggled, option,
            [option, i](bool chosen) { option->setAccessibleDescription(accessible::colourChoice(i, chosen)); });
    connect(option, &MouseUpButton::mouseUp, this, [this, i, released] {
      select(i);
      if (released) released(i);
    });
    buttons_[i] = option;
  }
}

std::optional<int> ColourOptions::selected() const {
  // checkedId is -1 when no button is down, which reads as no selection.
  const int id = group_->checkedId();
  return id < 0 ? std::nullopt : std::optional<int>(id);
}

// nullopt clears every button; an index must lie from 0 to 14, because buttons_ is indexed
// directly.
void ColourOptions::select(std::optional<int> index) {
  if (index) {
    buttons_[*index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button down; it lets go only while open.
  group_->setExclusive(false);
  for (MouseUpButton *b : buttons_) b->setChecked(false);
  group_->setExclusive(true);
}
