#include "ui/ansi_input.h"

#include "dialing/alert_sound.h"
#include "store/ansi_text.h"

#include <QKeyEvent>
#include <QMimeData>

QValidator::State AnsiValidator::validate(QString &input, int &) const {
  if (ansi::canEncode(input)) return Acceptable;
  PlayAsteriskSound();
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

NotesBox::NotesBox(QWidget *parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(false);
}

void NotesBox::keyPressEvent(QKeyEvent *event) {
  if (!ansi::canEncode(event->text())) {
    PlayAsteriskSound();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void NotesBox::inputMethodEvent(QInputMethodEvent *event) {
  if (!ansi::canEncode(event->commitString())) {
    PlayAsteriskSound();
    event->setCommitString(QString());
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void NotesBox::insertFromMimeData(const QMimeData *source) {
  if (source->hasText() && !ansi::canEncode(source->text())) {
    PlayAsteriskSound();
    return;
  }
  QPlainTextEdit::insertFromMimeData(source);
}
