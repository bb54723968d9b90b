// The column headers from the keyboard: Up from a column's first row (or
// Home there) goes on to its header, where Left and Right move between the
// headers and Down goes back to the names; Enter, F2, Shift+F10 or the Menu
// key open the header's menu, which does what the pointer does to a header:
// rename, choose another group, clear, export. Shift+F10 and the Menu key
// anywhere else open the main window's own menu.

#include "mainwindow/header_label.h"
#include "mainwindow/main_window.h"
#include "ui/accessible.h"
#include "ui/slot_label.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

bool MainWindow::headerKeyPressed(QKeyEvent *event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
  if (menuKey) {
    if (keyboardHeader_ != 0) QTimer::singleShot(0, this, [this, column = keyboardHeader_] { openHeaderMenu(column); });
    else if (windowMenu_ && !windowMenu_->actions().isEmpty()) {
      QAction *first = windowMenu_->actions().first();
      windowMenu_->popup(mapToGlobal(QPoint(width() / 3, height() / 4)), first);
      windowMenu_->setActiveAction(first); // as the header's menu, below
    }
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;
  if (keyboardHeader_ == 0) {
    // The keyboard's slot, if it is in a column's first row.
    const SlotRef &hovered = pointing_.hovered();
    SlotLabel *slot = hovered.list >= 1 && hovered.list <= 3 ? slotLabel(hovered.list, hovered.index) : nullptr;
    if (!slot || !slot->isKeyboardCurrent() || slot->index() != 0) return false;
    if (key != Qt::Key_Up && key != Qt::Key_Home) return false;
    keyboardToHeader(slot->column());
    return true;
  }
  switch (key) {
  case Qt::Key_Left: keyboardToHeader(std::max(1, keyboardHeader_ - 1)); return true;
  case Qt::Key_Right: keyboardToHeader(std::min(3, keyboardHeader_ + 1)); return true;
  case Qt::Key_Up:
  case Qt::Key_Home: return true;
  case Qt::Key_Down:
  case Qt::Key_PageDown:
  case Qt::Key_End: {
    const int column = keyboardHeader_;
    leaveHeader();
    keyboardTo(column, key == Qt::Key_End ? mainwindowlayout::kRows - 1 : 0);
    return true;
  }
  default: return false;
  }
}

void MainWindow::keyboardToHeader(int column) {
  clearHighlight();
  markKeyboardOn(nullptr);
  pointing_.hover(SlotRef{});
  if (keyboardHeader_ != 0) static_cast<HeaderLabel *>(headers_[keyboardHeader_ - 1])->setKeyboardCurrent(false);
  keyboardHeader_ = column;
  auto *head = static_cast<HeaderLabel *>(headers_[column - 1]);
  head->setKeyboardCurrent(true);
  showHelp(QStringLiteral("1h"));
  accessible::announceFocus(head);
}

void MainWindow::leaveHeader() {
  if (keyboardHeader_ == 0) return;
  static_cast<HeaderLabel *>(headers_[keyboardHeader_ - 1])->setKeyboardCurrent(false);
  keyboardHeader_ = 0;
}

void MainWindow::openHeaderMenu(int column) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("HeaderMenu"));
  QAction *rename = menu.addAction(tr("Rename…"));
  rename->setObjectName(QStringLiteral("mnuRenameGroup"));
  QAction *choose = menu.addAction(tr("Choose group…"));
  choose->setObjectName(QStringLiteral("mnuChooseGroup"));
  QAction *clear = menu.addAction(tr("Clear"));
  clear->setObjectName(QStringLiteral("mnuClearGroup"));
  if (headerMenuFill_) {
    menu.addSeparator();
    headerMenuFill_(column, menu);
  }
  PointerLabel *head = headers_[column - 1];
  // Opened from the keyboard, its first item is the current one, so that
  // Enter picks it and Down moves on from it. The item given to exec only
  // places the menu: without this the first key merely finds an item.
  QTimer::singleShot(0, &menu, [&menu, rename] { menu.setActiveAction(rename); });
  QAction *picked = menu.exec(head->mapToGlobal(QPoint(0, head->height())), rename);
  if (picked == rename) editHeader(column);
  else if (picked == choose) headerReleased(column, Qt::RightButton);
  else if (picked == clear) clearColumnGroup(column);
  // The keyboard stays on the header, which may show another group now.
  if (keyboardHeader_ == column) keyboardToHeader(column);
}
