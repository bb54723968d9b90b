#pragma once
// DialingWindow: the "Dialing....." window that stands while a call is
// being made, on either road: the modem's until the user ends it or
// kDialingWindowMs have passed, the phone system's until the call is set up.
// Below the number it says where the call is and what the user should do,
// and its one button (the focus; Escape and the close box press it too)
// ends every part of the call the program holds.

#include "dialing/pause.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class DialingWindow : public QDialog {
  Q_OBJECT
public:
  // `captionHeightTwips` is the window manager's caption and borders, which
  // the window's outer height includes.
  DialingWindow(const QString &dialingNumber, DialClock &clock, int captionHeightTwips, QWidget *parent = nullptr);

  // Shows the window modally, counts down the modem's kDialingWindowMs while
  // the program's events run (no user input but this window's), then closes it.
  void run();
  // The same for up to `waitMs` without a count, or until the clock's wait is
  // ended: the caller tells the stages with setStage.
  void runFor(int waitMs);

  // Who is being called: the contact's name (empty for a number that came
  // from elsewhere) and the number as stored.
  void setCallee(const QString &name, const QString &number);
  // Where the call is, in words the user acts on.
  void setStage(const QString &text);
  // A standing word under the stage (an extension to type); empty hides it.
  void setNote(const QString &text);
  // Once the program holds a call that is answered, its button hangs up
  // rather than cancels.
  void setHangsUp(bool hangsUp);

  bool userClosed() const { return userClosed_; }
  QLabel *label() const { return label1_; }
  QLabel *calleeLabel() const { return callee_; }
  QLabel *stageLabel() const { return stage_; }
  QLabel *noteLabel() const { return note_; }
  QPushButton *endButton() const { return end_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void reject() override; // Escape

private:
  void endByUser();
  void showTimeLeft();
  void fitHeight();

  DialClock &clock_;
  QLabel *label1_ = nullptr;
  QLabel *callee_ = nullptr;
  QLabel *stage_ = nullptr;
  QLabel *note_ = nullptr;
  QPushButton *end_ = nullptr;
  QTimer *countdown_ = nullptr;
  qint64 endsAt_ = 0;
  bool userClosed_ = false;
  bool closingItself_ = false;
};
