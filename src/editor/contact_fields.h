#pragma once
// The rules of the contact editor's fields that hold without a window: how
// a name is saved, what the main window's slot shows afterwards, which
// colour button stands for a colour, where the focus goes after one, the
// caption.

#include "store/records.h"

#include <functional>

class QWidget;

#include <QByteArray>
#include <QString>

#include <optional>

namespace contactfields {

// The longest texts the editors' fields take: a name, a number, an email.
constexpr int kNameLimit = 40;
constexpr int kNumberLimit = 25;
constexpr int kEmailLimit = 60;

inline const QString kUntitled = QStringLiteral("Untitled");

// Leading and trailing blanks (spaces only) removed.
QString trimBlanks(const QString &text);
// The name a contact is saved under: trimmed, "Untitled" when nothing is left.
QString savedName(const QString &typed);
// A slot's details text: number and email, each trimmed, joined by a character 0.
QString slotDetails(const QString &number, const QString &email);
// The number and email held in a slot's details text (both empty without a 0).
struct NumberAndEmail {
  QString number;
  QString email;
};
NumberAndEmail splitDetails(const QString &details);

// The index of the colour button showing `colour`, if one does.
std::optional<int> colourButtonFor(Colour colour);
// The colour saved for the selected button; white when none is selected.
Colour chosenColour(std::optional<int> button);

enum class Field { Contact, Number, Email };
// After a colour is chosen the focus goes to the first empty field, or to
// the name when all three are filled.
Field focusAfterColour(const QString &contact, const QString &number, const QString &email);

// What a key released in one of the three fields does: Enter and Down go
// on to the next field (Enter in Email confirms), Up goes back.
enum class KeyMove { None, ToContact, ToNumber, ToEmail, Confirm };
KeyMove fieldKeyReleased(Field from, int key);

// Acts on a key released in one of an editor's three fields: moves the focus
// or confirms. Returns false when the key is not one of the fields' keys.
bool moveAmongFields(QWidget *target, int key, QWidget *contact, QWidget *number, QWidget *email,
                     const std::function<void()> &confirm);

// The window's caption while the editor is open.
QString editorCaption(const QString &contact);

// A field's longest text: its limit, or the longer text it was opened with,
// so that opening and saving never cuts a text short.
int maxLengthFor(int limit, const QString &loaded);

} // namespace contactfields
