#pragma once
// A label that says the outcome of something the user started (a test
// that ends while the focus is elsewhere): a screen reader reads each new
// notice out as a notification, without the focus moving to it.

#include <QLabel>

class NoticeLabel : public QLabel {
  Q_OBJECT
public:
  // `blankName` is what a screen reader reads while there is no notice.
  explicit NoticeLabel(const QString &blankName, QWidget *parent = nullptr);

  // Shows `text` and has it read out; a blank text is not read out.
  void setNotice(const QString &text);

private:
  QString blankName_;
};
