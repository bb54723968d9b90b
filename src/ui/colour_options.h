#pragma once
// The 15 colour buttons of the colour choosers, ColorOption(0..14), in the
// palette's order: mutually exclusive, though none need be chosen.

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>

class MouseUpButton;
class QButtonGroup;
class QWidget;

class ColourOptions : public QObject {
  Q_OBJECT
public:
  // `places` are the buttons' left and top in twips, in the palette's order;
  // `released` is told the index of a button the mouse was released over,
  // after that button has been chosen.
  ColourOptions(QWidget *parent, const std::array<QPoint, 15> &places, std::function<void(int)> released);

  std::optional<int> selected() const;
  // Chooses button `index`, or none.
  void select(std::optional<int> index);
  MouseUpButton *button(int index) const { return buttons_[index]; }

private:
  QButtonGroup *group_ = nullptr;
  std::array<MouseUpButton *, 15> buttons_{};
};
