/*
 * Pure functions over stored entries and twip geometry, used by the entry list: captions and
 * details are the stored text decoded and trimmed on the right, and the button, menu and
 * confirmation rules build on those.
 */
#include "editor/entry_rules.h"

#include "editor/contact_fields.h"
#include "store/ansi_text.h"

namespace entryrules {

QString captionOf(const QString &storedName) { return ansi::trimRight(ansi::shownText(storedName)); }

QString shownDetail(const QString &stored) { return ansi::trimRight(ansi::shownText(stored)); }

FloatingPlaces floatingButtons(const ContactEntry &entry, int entryLeft, int entryWidth, int buttonWidth) {
  FloatingPlaces places;
  const int rightEnd = entryLeft + entryWidth - buttonWidth;
  if (!shownDetail(entry.email).isEmpty()) places.emailLeft = rightEnd;
  // With entryLeft 1000, entryWidth 3000 and buttonWidth 400, rightEnd is 3600: with an email,
  // Email sits at 3600 and Dial at 3200; without one, Dial takes 3600.
  if (!shownDetail(entry.number).isEmpty()) places.dialLeft = rightEnd - (places.emailLeft ? buttonWidth : 0);
  return places;
}

bool dropMoves(int source, int target, bool targetEmpty) { return source != target && targetEmpty; }

MenuStates menuStates(bool entryEmpty, const ContactEntry &clipboard) {
  if (!entryEmpty) return {true, true, false};
  return {false, false, !captionOf(clipboard.name).isEmpty()};
}

ContactEntry confirmedEntry(const ContactEntry &before, const QString &contact, const QString &number,
                            const QString &email, std::optional<Colour> colour) {
  ContactEntry entry = before;
  // Fields other than these four are carried over from `before`.
  entry.name = ansi::padded(confirmedCaption(contact));
  entry.number = ansi::padded(number);
  entry.email = ansi::padded(email);
  if (colour) entry.colour = *colour;
  return entry;
}

QString confirmedCaption(const QString &contact) { return contact.isEmpty() ? contactfields::kUntitled : contact; }

QPoint entryEditorPlace(const QRect &editorOuter, int entryTop, const QSize &outerSize, const QRect &mainOuter) {
  int top = editorOuter.top() + entryTop;
  const int left = editorOuter.left() + editorOuter.width() - outerSize.width();
  const int mainBottom = mainOuter.top() + mainOuter.height();
  // Example: editor top 500 plus entryTop 2000 gives 2500; an editor 1500 high would end at 4000,
  // so with the main bottom at 3800 it is raised to 2300.
  if (top + outerSize.height() > mainBottom) top = mainBottom - outerSize.height();
  return {left, top};
}

} // namespace entryrules
