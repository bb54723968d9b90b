#include "ui/notice_label.h"

#include <QAccessible>

NoticeLabel::NoticeLabel(const QString &blankName, QWidget *parent) : QLabel(parent), blankName_(blankName) {
  setAccessibleName(blankName_);
}

void NoticeLabel::setNotice(const QString &text) {
  setText(text);
  setAccessibleName(text.isEmpty() ? blankName_ : text);
  if (text.isEmpty() || !QAccessible::isActive()) return;
  // Screen readers read a notification out when it comes into view: the
  // label, in view already, is told to have come into view with its new text.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
