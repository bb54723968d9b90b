// The main window's pointer handling: pointing at a slot shows its details
// and the quick buttons; pressing and moving drags a contact or a header;
// drops move, copy and delete contacts; clicks open the editor or the menu.

#include "mainwindow/contact_moves.h"
#include "mainwindow/first_run_help.h"
#include "mainwindow/main_window.h"

#include "dialing/phone_system_road.h"
#include "exchange/left_overs.h"
#include "platform/desktop/twips.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_preview.h"
#include "store/save_failure.h"
#include "store/slot_files.h"
#include "ui/caption_clock.h"
#include "ui/help_panel.h"
#include "ui/label_drag.h"
#include "ui/mouse_up_button.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>

namespace {

// Only read, and anything but a regular file of a card's size is none.
QString organisationOf(const QString &folder, int group, int slot) {
  try {
    const std::optional<QByteArray> kept = readSideFile(folder, group, slot, SideFile::LeftOvers);
    return kept ? leftovers::freeValue(leftovers::decode(*kept), "ORG") : QString();
  } catch (const DataFileError &) {
    return {};
  }
}

} // namespace

void MainWindow::connectPointer() {
  for (int c = 1; c <= 3; ++c) {
    for (SlotLabel *slot : slots_[c - 1]) {
      connect(slot, &PointerLabel::pressed, this, [this](int, QPointF t) { drag_.recordPress(t); });
      connect(slot, &PointerLabel::moved, this, [this, slot](int b, QPointF t) { slotMoved(slot, b, t); });
      connect(slot, &PointerLabel::released, this, [this, slot](int b, QPointF) { slotReleased(slot, b); });
      connect(slot, &PointerLabel::dropped, this, [this, slot](QWidget *s) { slotDropped(slot, s); });
    }
    PointerLabel *head = headers_[c - 1];
    connect(head, &PointerLabel::pressed, this, [this](int, QPointF t) { drag_.recordPress(t); });
    connect(head, &PointerLabel::moved, this, [this, c](int b, QPointF t) { headerMoved(c, b, t); });
    connect(head, &PointerLabel::released, this, [this, c](int b, QPointF) { headerReleased(c, b); });
    connect(head, &PointerLabel::dropped, this, [this, c](QWidget *s) { headerDropped(c, s); });
  }
  for (MouseUpButton *button : {dialButton_, emailButton_}) {
    connect(button, &MouseUpButton::pressed, this, [this](int, QPointF t) { drag_.recordPress(t); });
    connect(button, &MouseUpButton::moved, this, [this, button](int b, QPointF t) { quickButtonMoved(button, b, t); });
  }
  connect(static_cast<DropFrame *>(trash_), &DropFrame::dropped, this, [this] { dropOnTrash(); });
  connect(trashLabel_, &PointerLabel::dropped, this, [this] { dropOnTrash(); });
}

void MainWindow::slotMoved(SlotLabel *slot, int buttons, QPointF twips) {
  if (dragStarts(drag_, buttons, twips) && !slot->isEmptySlot()) {
    drag_.button = std::int16_t(buttons);
    drag_.kind = std::int16_t(slot->column());
    drag_.slot = std::int16_t(slot->index());
    hideSearchButtons();
    labeldrag::begin(slot, Qt::MouseButtons(buttons));
    return;
  }
  showHelp(slot->isEmptySlot() ? QStringLiteral("p") : QStringLiteral("p1"));
  // Moving within the slot already shown does no file work.
  if (pointing_.hovered() == SlotRef{std::int16_t(slot->column()), std::int16_t(slot->index())}) return;
  showDetails(slot);
}

void MainWindow::showDetails(SlotLabel *slot) {
  const int column = slot->column();
  const int index = slot->index();
  clearHighlight();
  if (!slot->isEmptySlot()) {
    pointing_.highlight(SlotRef{std::int16_t(column), std::int16_t(index)}, slot->background());
    slot->setHighlighted(true);
  }
  cName_->setText(slot->text());
  const QString details = slot->tag();
  const qsizetype zero = details.indexOf(QChar(0));
  cPhone_->setText(zero < 0 ? QString() : details.left(zero));
  cEmail_->setText(zero < 0 ? QString() : details.mid(zero + 1));
  pointing_.hover(SlotRef{std::int16_t(column), std::int16_t(index)});

  // The notes are only read, and only as much of them as the box can show.
  // Notes under an empty slot belong to no contact (a move cut short left
  // them behind) and are never shown.
  // The organisation a card brought, when there is one, stands first, under
  // the name and the ways to reach the contact.
  if (slot->isEmptySlot()) {
    cNote_->setText(QString());
  } else {
    const QString &folder = session_.currentDataFolder;
    const int group = session_.columnGroups[column - 1];
    const QString notes = notesPreview(notesFilePath(folder, group, index));
    const QString organisation = organisationOf(folder, group, index);
    cNote_->setText(organisation.isEmpty() ? notes : organisation + QLatin1Char('\n') + notes);
  }
  placeQuickButtons(column, index);
}

void MainWindow::placeQuickButtons(int column, int index) {
  // The buttons float at the slot's right end, Email flush with its edge and
  // Dial to the left of Email when both are shown.
  const QRect frame = layout_.columnFrame[column - 1];
  const QRect slotPlace = mainwindowlayout::slotRect(index);
  const int top = frame.top() + layout_.slotTop[index] + 30;
  const int right = frame.left() + slotPlace.left() + slotPlace.width();
  const int width = mainwindowlayout::kQuickButton.width();
  if (!cEmail_->text().isEmpty()) {
    emailButton_->move(Twips::toPixels(QPoint(right - width, top)));
    emailButton_->show();
    emailButton_->raise();
  }
  if (cPhone_->text().isEmpty()) return;
  const int dialLeft = right - width - (emailButton_->isVisible() ? width : 0);
  dialButton_->move(Twips::toPixels(QPoint(dialLeft, top)));
  dialButton_->show();
  dialButton_->raise();
  if (phoneSystem_) phoneSystem_->prepare(session_.folders.privateData);
}

void MainWindow::slotReleased(SlotLabel *slot, int button) {
  if (button == Qt::RightButton) {
    // A menu or window that closed over a resting pointer leaves no pointer
    // move behind: the menu must act on this slot, not the one last entered.
    if (pointing_.hovered() != SlotRef{std::int16_t(slot->column()), std::int16_t(slot->index())}) showDetails(slot);
    if (!slot->isEmptySlot()) contactMenu_->popup(QCursor::pos());
    return;
  }
  pointing_.setEditorSlot(SlotRef{std::int16_t(slot->column()), std::int16_t(slot->index())});
  if (!editorOpener_) return;
  hide();
  editorOpener_();
  show();
  firstrunhelp::follow(*helpPanel_, *this);
}

void MainWindow::slotDropped(SlotLabel *slot, QWidget *source) {
  // Only the main window's own slots and headers are dragged onto slots.
  const bool fromHere = qobject_cast<SlotLabel *>(source) || qobject_cast<PointerLabel *>(source);
  if (!fromHere || source->window() != this) return;
  if (drag_.kind > 3) return;       // a header dropped on a slot
  if (!slot->isEmptySlot()) return; // a filled slot, the source included, refuses
  drag_.targetColumn = std::int16_t(slot->column());
  drag_.targetSlot = std::int16_t(slot->index());
  moveDraggedContact();
}

void MainWindow::moveDraggedContact() {
  const SlotAddress from{session_.columnGroups[drag_.kind - 1], drag_.slot};
  const SlotAddress to{session_.columnGroups[drag_.targetColumn - 1], drag_.targetSlot};
  const bool copy = drag_.button == Qt::RightButton;
  const QString folder = session_.currentDataFolder;
  try {
    // Another copy of the program on the common data set may have changed
    // the source or filled the target since they were shown.
    if (moveShownContact(folder, from, to, shownView(drag_.kind, drag_.slot), copy) == ShownStep::ChangedOnDisk) {
      staleColumns(copy ? QCoreApplication::translate("MainWindowPointer", "The contact was not copied.")
                        : QCoreApplication::translate("MainWindowPointer", "The contact was not moved."));
      return;
    }
  } catch (const DataFileError &e) {
    QMessageBox::warning(
        this, ProgramTitle,
        saveFailureMessage(e, copy ? QCoreApplication::translate("MainWindowPointer", "The contact was not copied.")
                                   : QCoreApplication::translate("MainWindowPointer", "The contact was not moved.")));
    loadColumns(); // what a partial step left is what the columns show
    return;
  }
  clearHighlight();
  const SlotLabel *source = slotLabel(drag_.kind, drag_.slot);
  SlotLabel *target = slotLabel(drag_.targetColumn, drag_.targetSlot);
  target->setText(source->text());
  target->setTag(source->tag());
  target->setBackground(source->background());
  target->setHighlighted(false);
  if (!copy) blankSlotLabel(drag_.kind, drag_.slot);
}

void MainWindow::dropOnTrash() {
  if (drag_.kind >= 11 && drag_.kind <= 13) {
    clearColumnGroup(drag_.kind - 10);
    return;
  }
  if (drag_.kind < 1 || drag_.kind > 3) return;
  const int group = session_.columnGroups[drag_.kind - 1];
  try {
    if (deleteShownContact(session_.currentDataFolder, {group, drag_.slot}, shownView(drag_.kind, drag_.slot)) ==
        ShownStep::ChangedOnDisk) {
      staleColumns(QCoreApplication::translate("MainWindowPointer", "Nothing was deleted."));
      return;
    }
  } catch (const DataFileError &e) {
    QMessageBox::warning(
        this, ProgramTitle,
        saveFailureMessage(e, QCoreApplication::translate("MainWindowPointer", "The contact was not deleted.")));
    loadColumns();
    return;
  }
  clearHighlight();
  blankSlotLabel(drag_.kind, drag_.slot);
}

SlotView MainWindow::shownView(int column, int index) const {
  const SlotLabel *slot = slotLabel(column, index);
  return SlotView{slot->text(), slot->tag(), slot->background()};
}

void MainWindow::staleColumns(const QString &whatWasKept) {
  loadColumns();
  QMessageBox::information(this, ProgramTitle,
                           QCoreApplication::translate("MainWindowPointer",
                                                       "Another copy of the program changed this group since it was "
                                                       "shown.\n\n%1 The columns now show what is saved.")
                               .arg(whatWasKept));
}

void MainWindow::blankSlotLabel(int column, int index) {
  SlotLabel *slot = slotLabel(column, index);
  slot->setText(QString());
  slot->setBackground(kWhite);
  slot->setTag(QString());
}

void MainWindow::dragContact(int button) {
  hideSearchButtons();
  if (pointing_.hovered().list < 1 || pointing_.hovered().list > 3) return;
  drag_.button = std::int16_t(button);
  drag_.kind = pointing_.hovered().list;
  drag_.slot = pointing_.hovered().index;
  labeldrag::begin(slotLabel(pointing_.hovered().list, pointing_.hovered().index), Qt::MouseButtons(button));
}

void MainWindow::headerMoved(int column, int buttons, QPointF twips) {
  if (!dragStarts(drag_, buttons, twips)) {
    showHelp(QStringLiteral("1h"));
    return;
  }
  drag_.button = std::int16_t(buttons);
  drag_.kind = std::int16_t(10 + column);
  hideSearchButtons();
  labeldrag::begin(headers_[column - 1], Qt::MouseButtons(buttons));
}

void MainWindow::quickButtonMoved(MouseUpButton *button, int buttons, QPointF twips) {
  if (!dragStarts(drag_, buttons, twips)) {
    // The Dial button's help says what happens on the road the dial takes.
    const bool throughPhoneSystem =
        button == dialButton_ && phoneSystem_ && phoneSystem_->chosenPhone(session_.folders.privateData);
    showHelp(button != dialButton_ ? QStringLiteral("e")
             : throughPhoneSystem  ? QStringLiteral("dp")
                                   : QStringLiteral("d"));
    return;
  }
  button->setDown(false);
  dragContact(buttons);
}

void MainWindow::copyHoveredContact() {
  if (pointing_.hovered().list < 1 || pointing_.hovered().list > 3) return;
  session_.entryClipboard = mainEntryOf(
      session_.currentDataFolder, {session_.columnGroups[pointing_.hovered().list - 1], pointing_.hovered().index});
}
