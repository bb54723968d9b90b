#pragma once
// The small always-on-top window with the one button "Dialer" that the
// screen-edge button shows under the pointer. Not in the task bar, never
// taking the focus from the program the user works in.

#include <QSize>
#include <QWidget>

class MouseUpButton;

class EdgeForm : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kWinBtnSize{1056, 336}; // twips; the window is exactly this size

  explicit EdgeForm(QWidget *parent = nullptr);
  MouseUpButton *winBtn() const { return winBtn_; }

private:
  MouseUpButton *winBtn_ = nullptr;
};
