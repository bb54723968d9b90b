#pragma once
// Which characters a phone number may hold, and which of them are dialled.

#include <QString>

#include <cstdint>

class QLineEdit;

// The characters a number field lets through as they are typed.
inline const QString kNumberFieldCharacters = QStringLiteral(",1234567890- )(#*");
// The characters sent to the modem; everything else is formatting.
inline const QString kDialableCharacters = QStringLiteral("1234567890,#*");

// For a typed character code: leaves it as it is to let it through (always
// Backspace 8 and Enter 13), or sets it to 0 and sounds the alert.
void filterNumberKey(std::int16_t &code);

// The number reduced to what the modem is sent.
QString dialableCharacters(const QString &number);

// Applies filterNumberKey to every character typed into `field`, and refuses
// with the alert any other change (input method, paste, drop) that would add
// a character outside kNumberFieldCharacters. The field's own validator is
// replaced: number characters are all Windows-1252.
void installNumberFilter(QLineEdit *field);
