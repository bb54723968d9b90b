// The main window from the keyboard: the arrow keys move over the slots as
// the pointer does (the same details, quick buttons and highlight), and keys
// do what the pointer's clicks, buttons and drags do to the slot they are on.

#include "mainwindow/main_window.h"
#include "platform/desktop/alert_sound.h"
#include "ui/accessible.h"
#include "ui/grid_keys.h"
#include "ui/mouse_up_button.h"
#include "ui/slot_label.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr GridShape kColumns{mainwindowlayout::kRows, 3};
constexpr int kEnter = 13, kF2 = 113;

} // namespace

SlotLabel *MainWindow::keyboardSlot() {
  // The slot pointed at, by the pointer or the keyboard; when a step has
  // cleared it (the editor closed, a dial), the one the keyboard was on,
  // shown again so that its buttons are there to act.
  const SlotRef &hovered = pointing_.hovered();
  if (hovered.list >= 1 && hovered.list <= 3) {
    SlotLabel *slot = slotLabel(hovered.list, hovered.index);
    markKeyboardOn(slot);
    return slot;
  }
  for (const auto &list : slots_)
    for (SlotLabel *slot : list)
      if (slot->isKeyboardCurrent()) {
        showDetails(slot);
        return slot;
      }
  return nullptr;
}

void MainWindow::markKeyboardOn(SlotLabel *slot) {
  for (const auto &list : slots_)
    for (SlotLabel *each : list) each->setKeyboardCurrent(each == slot);
}

void MainWindow::keyboardTo(int column, int index) {
  leaveHeader();
  SlotLabel *slot = slotLabel(column, index);
  markKeyboardOn(slot);
  showHelp(QStringLiteral("keys"));
  showDetails(slot);
  accessible::announceFocus(slot);
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
  if (headerKeyPressed(event)) return;
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool ours =
      gridStep(kColumns, 0, key) || key == Qt::Key_Delete || key == Qt::Key_D || key == Qt::Key_E || key == Qt::Key_C;
  if (!ours) {
    QWidget::keyPressEvent(event);
    return;
  }
  SlotLabel *slot = keyboardSlot();
  const int at = slot ? (slot->column() - 1) * mainwindowlayout::kRows + slot->index() : -1;

  if (modifiers == Qt::NoModifier) {
    if (const std::optional<int> to = gridStep(kColumns, at, key)) {
      keyboardTo(*to / mainwindowlayout::kRows + 1, *to % mainwindowlayout::kRows);
      return;
    }
    if (key == Qt::Key_Delete && slot && !slot->isEmptySlot()) {
      // As the contact dropped on the Trash.
      drag_.kind = std::int16_t(slot->column());
      drag_.slot = std::int16_t(slot->index());
      drag_.button = std::int16_t(Qt::LeftButton);
      dropOnTrash();
      keyboardTo(slot->column(), slot->index());
      return;
    }
  }
  if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
      keyboardMove(key);
      return;
    }
  }
  if (modifiers == Qt::ControlModifier && slot && !slot->isEmptySlot()) {
    // As the floating buttons and the pop-up menu do; a contact without a
    // number or an address has no such button, and the key is refused.
    switch (key) {
    case Qt::Key_D:
      if (dialButton_->isVisible()) dialShownContact();
      else playAsteriskSound();
      return;
    case Qt::Key_E:
      if (emailButton_->isVisible()) emailShownContact();
      else playAsteriskSound();
      return;
    case Qt::Key_C: copyHoveredContact(); return;
    default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::keyboardKeyUp(int key) {
  // On the way up, as the window's other keys: the release of a key that
  // opened the editor must not reach the editor.
  if (key != kEnter && key != kF2) return;
  if (keyboardHeader_ != 0) {
    // From the event loop, outside the key's own handling, as a menu the
    // pointer opens would be.
    QTimer::singleShot(0, this, [this, column = keyboardHeader_] { openHeaderMenu(column); });
    return;
  }
  SlotLabel *slot = keyboardSlot();
  if (!slot) return;
  slotReleased(slot, Qt::LeftButton);
}

void MainWindow::keyboardMove(int key) {
  SlotLabel *slot = keyboardSlot();
  if (!slot || slot->isEmptySlot()) {
    playAsteriskSound();
    return;
  }
  const int at = (slot->column() - 1) * mainwindowlayout::kRows + slot->index();
  const std::optional<int> to = gridStep(kColumns, at, key);
  const int column = *to / mainwindowlayout::kRows + 1;
  const int index = *to % mainwindowlayout::kRows;
  // A filled slot, or the edge of the window, refuses the move as it
  // refuses a drop.
  if (*to == at || !slotLabel(column, index)->isEmptySlot()) {
    playAsteriskSound();
    return;
  }
  drag_.kind = std::int16_t(slot->column());
  drag_.slot = std::int16_t(slot->index());
  drag_.button = std::int16_t(Qt::LeftButton);
  drag_.targetColumn = std::int16_t(column);
  drag_.targetSlot = std::int16_t(index);
  moveDraggedContact();
  keyboardTo(column, index);
}
