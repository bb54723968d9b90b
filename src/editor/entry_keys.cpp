// The contact editor's entries from the keyboard: the list is one Tab stop,
// the arrow keys move over the entries as the pointer does (the same
// details, highlight and floating buttons), and keys do what the pointer's
// click, drags, menu and floating buttons do to the entry they are on.

#include "editor/entry_list.h"
#include "editor/entry_rules.h"
#include "platform/desktop/alert_sound.h"
#include "ui/grid_keys.h"
#include "ui/slot_label.h"

#include <QWidget>

namespace {

constexpr GridShape kEntries{ContactRecord::kExtraCount, 1};

bool opens(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2; }

} // namespace

void EntryList::keepOneTabStop() {
  for (int i = 0; i < ContactRecord::kExtraCount; ++i)
    labels_[i]->setFocusPolicy(i == keyboardAt_ ? Qt::TabFocus : Qt::NoFocus);
}

void EntryList::keyboardTo(int k) {
  // The entry's focus-in shows it; one that has the focus already is shown again.
  if (labels_[k]->hasFocus()) keyboardOn(k);
  else labels_[k]->setFocus(Qt::OtherFocusReason);
}

void EntryList::keyboardOn(int k) {
  keyboardAt_ = k;
  for (int i = 0; i < ContactRecord::kExtraCount; ++i) labels_[i]->setKeyboardCurrent(i == k);
  keepOneTabStop();
  if (hooks_.help) hooks_.help(QStringLiteral("keys"));
  showDetails(k);
}

void EntryList::pointAt(int k) {
  // The pointer may have gone to another entry since: the keys act on the
  // keyboard's one, shown again first.
  if (pointing_.hovered() != SlotRef{kListNumber, std::int16_t(k)}) showDetails(k);
}

bool EntryList::keyPressed(int k, int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers == Qt::NoModifier) {
    if (const std::optional<int> to = gridStep(kEntries, k, key)) {
      keyboardTo(*to);
      return true;
    }
    if (opens(key)) {
      enterDownOn_ = k; // it opens when it comes up, so that its release stays here
      return true;
    }
    if (key == Qt::Key_Delete) {
      // As the entry dragged to the Trash; an empty entry is not dragged.
      if (isEmpty(k)) playAsteriskSound();
      else trashDropped(labels_[k]);
      keyboardOn(k);
      return true;
    }
  }
  if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    pointAt(k);
    popMenu(k, labels_[k]->mapToGlobal(QPoint(0, labels_[k]->height())));
    return true;
  }
  if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    keyboardMove(k, key);
    return true;
  }
  if (modifiers != Qt::ControlModifier) return false;
  switch (key) {
  case Qt::Key_X:
  case Qt::Key_C:
  case Qt::Key_V: menuKey(k, key); return true;
  case Qt::Key_D:
  case Qt::Key_E: {
    // As the floating buttons, which an entry without the number or the
    // address does not have.
    const ContactEntry &entry = record_.extra[k];
    const bool dial = key == Qt::Key_D;
    if (entryrules::shownDetail(dial ? entry.number : entry.email).isEmpty()) {
      playAsteriskSound();
      return true;
    }
    pointAt(k);
    if (dial) dialEntry();
    else emailEntry();
    labels_[k]->setFocus(Qt::OtherFocusReason);
    keyboardOn(k);
    return true;
  }
  default: return false;
  }
}

bool EntryList::keyReleased(int k, int key) {
  if (!opens(key) || enterDownOn_ != k) return false;
  enterDownOn_ = -1;
  // As a click on the entry; the keyboard then stays on it.
  pointing_.clearHighlight();
  openEntryEditor(k);
  labels_[k]->setFocus(Qt::OtherFocusReason);
  keyboardOn(k);
  return true;
}

void EntryList::keyboardMove(int k, int key) {
  // As a drag to the neighbouring entry: only a filled entry moves, and only
  // onto an empty one.
  const int to = *gridStep(kEntries, k, key);
  if (isEmpty(k) || !entryrules::dropMoves(k, to, isEmpty(to))) {
    playAsteriskSound();
    return;
  }
  entryDropped(to, labels_[k]);
  keyboardTo(to);
}

void EntryList::menuKey(int k, int key) {
  const entryrules::MenuStates states = entryrules::menuStates(isEmpty(k), session_.entryClipboard);
  const bool on = key == Qt::Key_X ? states.cut : key == Qt::Key_C ? states.copy : states.paste;
  if (!on) {
    playAsteriskSound();
    return;
  }
  pointAt(k);
  if (key == Qt::Key_X) cut();
  else if (key == Qt::Key_C) copy();
  else paste();
  keyboardOn(k);
}
