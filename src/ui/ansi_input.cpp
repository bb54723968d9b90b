/*
 * Implements the Windows-1252-only validator and the editor's one-line field that uses it.
 */
#include "ui/ansi_input.h"

#include "platform/desktop/alert_sound.h"
#include "store/ansi_text.h"

#include <QKeyEvent>

QValidator::State AnsiValidator::validate(QString &input, int &) const {
  if (ansi::canEncode(input)) return Acceptable;
  // Sounds once for each refused edit, since Invalid makes the line edit drop that change.
  playAsteriskSound();
  return Invalid;
}

EntryField::EntryField(const QString &name, int maxLength, QWidget *parent) : QLineEdit(parent) {
  setObjectName(name);
  setMaxLength(maxLength);
  setValidator(new AnsiValidator(this));
}

void EntryField::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  selectAll();
}
