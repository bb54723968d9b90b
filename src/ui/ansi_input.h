#pragma once
// Text controls that take only what the data files
// can hold. A typed or pasted character outside Windows-1252 is refused
// with the alert sound, so that no field is changed behind the user's back
// when it is saved.

#include <QLineEdit>
#include <QValidator>

// Accepts any text Windows-1252 can hold; refuses the rest with the alert.
class AnsiValidator : public QValidator {
  Q_OBJECT
public:
  using QValidator::QValidator;
  State validate(QString &input, int &pos) const override;
};

// A one-line field of the editor: Windows-1252 only, and all of its text
// selected whenever it takes the focus.
class EntryField : public QLineEdit {
  Q_OBJECT
public:
  EntryField(const QString &name, int maxLength, QWidget *parent);

protected:
  void focusInEvent(QFocusEvent *event) override;
};
