#pragma once
// A push button that acts on the release of any mouse button over it, and
// reports presses and moves in twips so that a drag can start from it.
// From the keyboard it is reached with Tab (a click does not give it the
// focus, so that no focus frame stays behind) and acts on Space or Enter as
// a left-button release at its left edge, as it does on its mnemonic (Alt
// and the underlined letter) and on act().

#include <QPointF>
#include <QPushButton>

class MouseUpButton : public QPushButton {
  Q_OBJECT
public:
  MouseUpButton(const QString &caption, QWidget *parent);
  // Acts as a left-button release over it does, when it is enabled.
  void act() { actFromKeyboard(); }

signals:
  void pressed(int button, QPointF twips);
  void moved(int buttons, QPointF twips);
  void mouseUp(int button);
  // The same release with its place, in twips from the button's left top.
  void mouseUpAt(int button, QPointF twips);

protected:
  bool event(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;

private:
  void actFromKeyboard();
};
