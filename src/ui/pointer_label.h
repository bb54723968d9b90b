#pragma once
// A label that reports the pointer the way the windows' handlers want it:
// positions in twips relative to the label, the buttons held, and drops.

#include "ui/label_drag.h"

#include <QLabel>
#include <QPointF>

class PointerLabel : public QLabel, public DropTarget {
  Q_OBJECT
public:
  explicit PointerLabel(QWidget *parent = nullptr);
  void dragDrop(QWidget *source) override { emit dropped(source); }

signals:
  void pressed(int button, QPointF twips);
  void moved(int buttons, QPointF twips);
  void released(int button, QPointF twips);
  void dropped(QWidget *source);

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  // The buttons pressed over this label, and the modal count at the press:
  // a release is reported only for a press it saw, with no modal window
  // between them (ui/modal_epoch.h).
  Qt::MouseButtons pressed_;
  int pressEpoch_ = 0;
};

// A panel that takes drops (the Trash).
class DropFrame : public QFrame, public DropTarget {
  Q_OBJECT
public:
  using QFrame::QFrame;
  void dragDrop(QWidget *source) override { emit dropped(source); }
signals:
  void dropped(QWidget *source);
};
