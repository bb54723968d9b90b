/*
 * Helpers behind the contact editor's fields: they trim and default the name, pack the number and
 * email into one slot string, match colours to palette buttons, and choose focus moves from keys.
 * moveAmongFields carries out what fieldKeyReleased decides.
 */
#include "editor/contact_fields.h"

#include <QCoreApplication>
#include <QWidget>

#include <optional>

#include "store/ansi_text.h"

namespace contactfields {

QString trimBlanks(const QString &text) {
  qsizetype begin = 0;
  while (begin < text.size() && text.at(begin) == QLatin1Char(' ')) ++begin;
  // Only leading spaces are stripped here; the tail is left to ansi::trimRight.
  return ansi::trimRight(text.mid(begin));
}

QString savedName(const QString &typed) {
  const QString name = trimBlanks(typed);
  return name.isEmpty() ? kUntitled : name;
}

QString slotDetails(const QString &number, const QString &email) {
  // A NUL character joins the two, so "555 1" and "a@b" give "555 1", NUL, "a@b"; splitDetails
  // undoes this.
  return trimBlanks(number) + QChar(0) + trimBlanks(email);
}

NumberAndEmail splitDetails(const QString &details) {
  const qsizetype zero = details.indexOf(QChar(0));
  // Text with no NUL gives an empty number and an empty email.
  if (zero < 0) return {};
  return {details.left(zero), details.mid(zero + 1)};
}

std::optional<int> colourButtonFor(Colour colour) {
  for (int i = 0; i < int(kHighlightPalette.size()); ++i)
    if (kHighlightPalette[i] == colour) return i;
  return std::nullopt;
}

Colour chosenColour(std::optional<int> button) { return button ? kHighlightPalette[*button] : kWhite; }

Field focusAfterColour(const QString &contact, const QString &number, const QString &email) {
  // Focus goes to the first empty field, or back to the name when all three are filled.
  if (contact.isEmpty()) return Field::Contact;
  if (number.isEmpty()) return Field::Number;
  if (email.isEmpty()) return Field::Email;
  return Field::Contact;
}

KeyMove fieldKeyReleased(Field from, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  switch (from) {
  // Down or Enter moves forward; Up from the name has no target and is left unhandled.
  case Field::Contact: return enter || key == Qt::Key_Down ? KeyMove::ToNumber : KeyMove::None;
  case Field::Number:
    if (enter || key == Qt::Key_Down) return KeyMove::ToEmail;
    return key == Qt::Key_Up ? KeyMove::ToContact : KeyMove::None;
  case Field::Email:
    if (enter) return KeyMove::Confirm;
    return key == Qt::Key_Up ? KeyMove::ToNumber : KeyMove::None;
  }
  return KeyMove::None;
}

QString editorCaption(const QString &contact) {
  return contact.isEmpty() ? QCoreApplication::translate("ContactFields", "Contact")
                           : QCoreApplication::translate("ContactFields", "Contact - %1").arg(contact);
}

// A loaded value longer than the limit raises the cap so it is not cut; a limit of 30 with a
// 40-character value gives 40.
int maxLengthFor(int limit, const QString &loaded) { return std::max<int>(limit, loaded.size()); }

} // namespace contactfields

namespace contactfields {

bool moveAmongFields(QWidget *target, int key, QWidget *contact, QWidget *number, QWidget *email,
                     const std::function<void()> &confirm) {
  std::optional<Field> from;
  if (target == contact) from = Field::Contact;
  if (target == number) from = Field::Number;
  if (target == email) from = Field::Email;
  // A key on any other widget returns false, so the caller lets the event go on.
  if (!from) return false;
  switch (fieldKeyReleased(*from, key)) {
  case KeyMove::None: return false;
  case KeyMove::ToContact: contact->setFocus(); break;
  case KeyMove::ToNumber: number->setFocus(); break;
  case KeyMove::ToEmail: email->setFocus(); break;
  case KeyMove::Confirm: confirm(); break;
  }
  return true;
}

} // namespace contactfields
