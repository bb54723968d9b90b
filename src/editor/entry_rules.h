#pragma once
// The rules of the additional entries that hold without a window: what an
// entry's label shows, where the floating buttons sit, which drops move an
// entry, the pop-up menu's states, what the entry editor writes and where
// it opens.

#include "store/records.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace entryrules {

// An entry label's caption: the stored name without trailing blanks.
QString captionOf(const QString &storedName);
// A stored number or email as the details box shows it.
QString shownDetail(const QString &stored);

// Left edges (twips) of the floating buttons over an entry: Email flush with
// the entry's right end, Dial there too or to the left of Email.
struct FloatingPlaces {
  std::optional<int> dialLeft;
  std::optional<int> emailLeft;
};
FloatingPlaces floatingButtons(const ContactEntry &entry, int entryLeft, int entryWidth, int buttonWidth);

// An entry moves only onto another entry that is empty: never onto itself,
// never over a filled one, and entries are never swapped.
bool dropMoves(int source, int target, bool targetEmpty);

struct MenuStates {
  bool cut = false, copy = false, paste = false;
  bool operator==(const MenuStates &) const = default;
};
// Cut and Copy for a filled entry; Paste for an empty one when the clipboard
// holds a name.
MenuStates menuStates(bool entryEmpty, const ContactEntry &clipboard);

// The entry the entry editor's OK writes: the three texts as typed (the name
// "Untitled" when empty), padded to their fields; the colour only when a
// colour button is chosen.
ContactEntry confirmedEntry(const ContactEntry &before, const QString &contact, const QString &number,
                            const QString &email, std::optional<Colour> colour);
// The caption the entry's label gets from it.
QString confirmedCaption(const QString &contact);

// The entry editor's outer top-left (twips): level with its entry, right
// edge on the contact editor's right edge, and raised so that its bottom
// stays above the main window's bottom edge.
QPoint entryEditorPlace(const QRect &editorOuter, int entryTop, const QSize &outerSize, const QRect &mainOuter);

} // namespace entryrules
