#pragma once
// A push button that acts on the release of any mouse button over it, and
// reports presses and moves in twips so that a drag can start from it.

#include <QPointF>
#include <QPushButton>

class MouseUpButton : public QPushButton {
  Q_OBJECT
public:
  MouseUpButton(const QString &caption, QWidget *parent);

signals:
  void pressed(int button, QPointF twips);
  void moved(int buttons, QPointF twips);
  void mouseUp(int button);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};
