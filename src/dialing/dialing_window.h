#pragma once
// DialingWindow: the small "Dialing....." window that stands while the modem
// dials, until the user closes it or kDialingWindowMs have passed.

#include "dialing/pause.h"

#include <QDialog>

class QLabel;
class QWidget;

class DialingWindow : public QDialog {
  Q_OBJECT
public:
  // `captionHeightTwips` is the window manager's caption and borders, which
  // the window's outer height includes.
  DialingWindow(const QString &dialingNumber, DialClock &clock, int captionHeightTwips, QWidget *parent = nullptr);

  // Shows the window modally, waits while the program's events run (no user
  // input), then closes it.
  void run();
  // The same for up to `waitMs`, or until the clock's wait is ended.
  void runFor(int waitMs);

  bool userClosed() const { return userClosed_; }
  QLabel *label() const { return label1_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override; // Escape does not close it

private:
  DialClock &clock_;
  QLabel *label1_ = nullptr;
  QWidget *holdfocus_ = nullptr;
  bool userClosed_ = false;
  bool closingItself_ = false;
};
