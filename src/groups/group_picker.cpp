/*
 * Shows a modal list of every group, with its number, name, style and colour, and three pointing
 * hands marking the groups that the three columns show. It runs in one of two modes. For a column,
 * a click picks a group not shown in another column, and dragging a named item onto a free one
 * moves that group there. For a contact, a click picks a group that still has an empty slot.
 * `load` reads the names file and notes each group's name record and group file version.
 * `moveGroupTo` hands these to `moveGroup`, so a move made after another copy changed the source
 * is refused.
 */
#include "groups/group_picker.h"

#include "groups/group_move.h"
#include "groups/group_picker_layout.h"
#include "groups/pointing_hand.h"
#include "platform/desktop/alert_sound.h"
#include "platform/x11/x11_taskbar.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_contents.h"
#include "store/group_files.h"
#include "store/save_failure.h"
#include "ui/accessible.h"
#include "ui/caption_clock.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/label_drag.h"
#include "ui/placed.h"
#include "ui/pointer_label.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace grouppickerlayout;

namespace {

QFont hotkeyFont() {
  QFont f = dialogFont();
  f.setPointSizeF(7.8);
  f.setBold(true);
  return f;
}

// The items fill their background, so the Window colour is what shows behind the text. Hovering
// and `unhover` both recolour an item through this.
void setColours(QWidget *w, const QColor &background, const QColor &text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

} // namespace

// The delegated constructor has already run `load` once, with `forContact_` still false. This
// second `load` is the one that fills `full_`, which only contact mode uses. Column 0 matches none
// of the columns 1 to 3 that `load` compares against.
GroupPicker::GroupPicker(Session &session, DragSource &drag, ForContact, QPoint topLeft, QWidget *parent)
    : GroupPicker(session, drag, 0, topLeft, parent) {
  forContact_ = true;
  setWindowTitle(QCoreApplication::translate("GroupPicker", "%1 - Choose a group for the contact").arg(ProgramTitle));
  load();
}

GroupPicker::GroupPicker(Session &session, DragSource &drag, int column, QPoint topLeft, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      session_(session), drag_(drag), column_(column) {
  setObjectName(QStringLiteral("PickGroup"));
  setModal(true);
  setFont(dialogFont());
  setWindowIcon(programIcon());
  setFixedSize(Twips::toPixels(kClientSize));
  setWindowTitle(
      QCoreApplication::translate("GroupPicker", "%1 - Choose group for column %2").arg(ProgramTitle).arg(column));
  // Places the outer frame, caption included, at `topLeft`, using the frame margins likely for the
  // parent.
  windowframe::moveOuterTo(*this, topLeft, parent ? windowframe::likelyOf(*parent) : QMargins());
  platform::keepOffTaskbar(platform::WindowId(winId()));

  for (int i = 0; i < kGroupCount; ++i) {
    auto *hotkey = placed(new PointerLabel(this), QStringLiteral("hotkey_%1").arg(i), hotkeyRect(i));
    hotkey->setText(QString::number(i + 1));
    hotkey->setFont(hotkeyFont());
    hotkey->setAlignment(Qt::AlignCenter);
    hotkey->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(hotkey, kWhite);
    // Moving the pointer over a number clears the help text that an item had set.
    connect(hotkey, &PointerLabel::moved, this, [this] { help_->clear(); });

    auto *item = placed(new PointerLabel(this), QStringLiteral("Item_%1").arg(i), itemRect(i));
    item->setFrameStyle(QFrame::Box | QFrame::Plain);
    item->setTextFormat(Qt::PlainText);
    item->setIndent(2);
    item->setAutoFillBackground(true);
    // The press point is kept so that `dragStarts` can later tell a drag from a click.
    connect(item, &PointerLabel::pressed, this, [this](int, QPointF t) { drag_.recordPress(t); });
    connect(item, &PointerLabel::moved, this, [this, i](int b, QPointF t) { itemMoved(i, b, t); });
    connect(item, &PointerLabel::released, this, [this, i](int b, QPointF t) { itemReleased(i, b, t); });
    connect(item, &PointerLabel::dropped, this, [this, i](QWidget *s) { itemDropped(i, s); });
    items_[i] = item;
    accessible::makeListItem(item);
  }
  for (int k = 0; k < 3; ++k) {
    auto *hand = placed(new QLabel(this), QStringLiteral("Pointer_%1").arg(k), QRect(QPoint(0, 0), kPointerSize));
    hand->setPixmap(pointingHand(k + 1, hand->size()));
    // The item under a hand is still the one that is clicked and dragged.
    hand->setAttribute(Qt::WA_TransparentForMouseEvents);
    hands_[k] = hand;
  }

  help_ = placed(new QLabel(this), QStringLiteral("Helplabel"), kHelplabel);
  help_->setFrameStyle(QFrame::Box | QFrame::Plain);
  help_->setIndent(4);
  setBackground(help_, 0x00C0FFFF);
  auto *close = placed(new QPushButton(QCoreApplication::translate("GroupPicker", "Close"), this),
                       QStringLiteral("CancelBtn"), kCancelBtn);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  holdFocus_ = holdFocusPanel(this, kHoldfocus);
  // The arrows move over the groups while this panel keeps the focus: a
  // screen reader reads it as the list and the group they are on as its
  // chosen item.
  accessible::makeList(holdFocus_, tr("Groups"));
  holdFocus_->setFocus();

  load();
}

// Any hover highlight is forgotten here, because every item's colours are set again below.
void GroupPicker::load() {
  hoverItem_ = -1;
  QByteArray names;
  {
    DataFile file = openDataFile(groupNamesPath(session_.currentDataFolder));
    names = file.read(0, kGroupNamesFileSize);
  }
  for (int i = 0; i < kGroupCount; ++i) {
    const GroupNameRecord r = GroupNameRecord::decode(names.mid(i * GroupNameRecord::kSize, GroupNameRecord::kSize));
    shownRecords_[i] = r;
    // Kept for `moveGroupTo`: a move is refused unless the source's group file is still this very
    // version.
    shownFiles_[i] = fileVersionAt(groupFilePath(session_.currentDataFolder, i));
    QString caption = ansi::trimRight(ansi::shownText(r.name));
    // Contacts are counted only for unnamed groups, and named ones keep 0. An unnamed group with
    // no contacts gets an empty caption, and an empty caption is what the rest of the class treats
    // as free.
    contacts_[i] = caption.isEmpty() ? contactsShownFor(i) : 0;
    if (caption.isEmpty()) caption = unnamedCaption(contacts_[i]);
    showItem(i, caption, r.colour, r.bold != 0, r.italic != 0);
  }
  for (int k = 0; k < 3; ++k) {
    const int g = session_.columnGroups[k];
    placeHand(k, g);
    // A shown group is never free, even without a name. Its hand covers
    // the item's end: the caption stays short, the count is read out.
    if (!ansi::trimRight(ansi::shownText(shownRecords_[g].name)).isEmpty()) continue;
    showItem(g, QCoreApplication::translate("GroupPicker", "Untitled Group"), itemColour_[g],
             shownRecords_[g].bold != 0, shownRecords_[g].italic != 0);
    if (contacts_[g] > 0)
      accessible::describe(
          items_[g],
          QCoreApplication::translate("GroupPicker", "Group %1: %2").arg(g + 1).arg(unnamedCaption(contacts_[g])));
  }
  // Columns are numbered 1 to 3 here. For example, `column_` 2 takes `columnGroups[0]` and
  // `columnGroups[2]`.
  int n = 0;
  for (int k = 1; k <= 3 && n < 2; ++k)
    if (k != column_) otherColumnGroups_[n++] = session_.columnGroups[k - 1];
  if (forContact_)
    for (int i = 0; i < kGroupCount; ++i) {
      try {
        // A group with no empty slot is refused in contact mode.
        full_[i] = !firstEmptySlot(session_.currentDataFolder, i);
      } catch (const DataFileError &) {
        full_[i] = true; // a planted file: nothing is saved into it
      }
    }
  chosen_.reset();
}

int GroupPicker::contactsShownFor(int group) const {
  try {
    return contactsInGroupFile(session_.currentDataFolder, group);
  } catch (const DataFileError &) {
    // Not a file the list can read: it shows as free, and a move onto it
    // says why it cannot go there.
    return 0;
  }
}

QString GroupPicker::unnamedCaption(int contacts) {
  // A group without a name but with contacts is not free: choosing it shows
  // them, and a move onto it would delete them.
  if (contacts == 0) return QString();
  if (contacts == 1) return QCoreApplication::translate("GroupPicker", "Untitled Group (1 contact)");
  return QCoreApplication::translate("GroupPicker", "Untitled Group (%n contacts)", nullptr, contacts);
}

void GroupPicker::showItem(int i, const QString &caption, Colour colour, bool bold, bool italic) {
  PointerLabel *item = items_[i];
  item->setText(caption);
  QFont f = item->font();
  f.setBold(bold);
  f.setItalic(italic);
  item->setFont(f);
  // Remembered so that `unhover` can restore the colour after the system highlight.
  itemColour_[i] = colour;
  setColours(item, toQColor(colour), Qt::black);
  accessible::describe(item, caption.isEmpty()
                                 ? QCoreApplication::translate("GroupPicker", "Group %1, free").arg(i + 1)
                                 : QCoreApplication::translate("GroupPicker", "Group %1: %2").arg(i + 1).arg(caption));
}

void GroupPicker::placeHand(int hand, int group) {
  hands_[hand]->setGeometry(Twips::toPixels(pointerRect(group)));
  // Keeps the hand above the item it points at.
  hands_[hand]->raise();
}

bool GroupPicker::isRefused(int i) const {
  if (forContact_) return full_[i];
  return i == otherColumnGroups_[0] || i == otherColumnGroups_[1];
}

// Returns the lowest-numbered group that is not refused, or 0 when every group is refused.
int GroupPicker::firstFreeItem() const {
  for (int i = 0; i < kGroupCount; ++i)
    if (!isRefused(i)) return i;
  return 0;
}

void GroupPicker::itemMoved(int i, int buttons, QPointF twips) {
  // Only column mode drags, and only from an item that has a caption. The dragged group's number
  // is kept in `drag_.slot` for `moveGroupTo`.
  if (!forContact_ && dragStarts(drag_, buttons, twips) && !items_[i]->text().isEmpty()) {
    drag_.button = std::int16_t(buttons);
    drag_.slot = std::int16_t(i);
    labeldrag::begin(items_[i]);
    return;
  }
  // While the pointer stays on one item, the help text and colours are left as they are.
  if (hoverItem_ == i) return;
  if (forContact_)
    help_->setText(isRefused(i) ? QCoreApplication::translate("GroupPicker", "No empty slot left in this group.")
                                : QCoreApplication::translate("GroupPicker", "Click to select"));
  else if (items_[i]->text().isEmpty()) help_->setText(QCoreApplication::translate("GroupPicker", "Click to select"));
  else if (isRefused(i))
    help_->setText(QCoreApplication::translate("GroupPicker", "Already displayed in another column. - Drag to move."));
  else help_->setText(QCoreApplication::translate("GroupPicker", "Click to select - Drag to move"));
  unhover();
  hoverItem_ = i;
  // A refused item keeps its own colour, so it does not look clickable.
  if (!isRefused(i)) {
    const QPalette system = QApplication::palette();
    setColours(items_[i], system.color(QPalette::Highlight), system.color(QPalette::HighlightedText));
  }
}

void GroupPicker::unhover() {
  if (hoverItem_ >= 0) setColours(items_[hoverItem_], toQColor(itemColour_[hoverItem_]), Qt::black);
  hoverItem_ = -1;
}

void GroupPicker::itemReleased(int i, int button, QPointF twips) {
  // A click: the left button pressed and released over the same item.
  if (button != Qt::LeftButton || !items_[i]->rect().contains(Twips::toPixels(twips.toPoint()))) return;
  // A click on a refused item does nothing, and the list stays open.
  if (isRefused(i)) return;
  chosen_ = i;
  accept();
}

void GroupPicker::itemDropped(int i, QWidget *source) {
  // Only a drop of one of this window's own items counts. Any other dragged widget is ignored.
  const bool fromHere = source && source->window() == this && qobject_cast<PointerLabel *>(source) &&
                        source->objectName().startsWith(QStringLiteral("Item_"));
  if (fromHere && !forContact_) moveGroupTo(i);
}

void GroupPicker::moveGroupTo(int target) {
  const int source = drag_.slot;
  // Also refuses an unnamed group that a column shows, since `load` gave it a caption.
  if (!items_[target]->text().isEmpty()) return; // a named item, the dragged one included
  MoveOutcome outcome;
  try {
    // A move another copy left unfinished goes first; one that does not fit
    // the files is set aside, and the user is told before anything moves.
    const JournalOutcome journal = finishInterruptedMove(session_);
    if (const std::optional<QString> told = journalOutcomeMessage(journal)) {
      QMessageBox box(QMessageBox::Warning, ProgramTitle, *told, QMessageBox::Ok, this);
      box.setTextFormat(Qt::PlainText); // a path is outside text, never markup
      box.exec();
      // Another copy's move may have changed the groups, so the list is read again before anything
      // else happens.
      load();
      return;
    }
    // The move is refused if the source's name record or group file differs from what `load` saw.
    outcome = moveGroup(session_, source, target, {}, shownRecords_[source], shownFiles_[source]);
  } catch (const DataFileError &e) {
    playAsteriskSound();
    QMessageBox::warning(this, ProgramTitle,
                         saveFailureMessage(e, QCoreApplication::translate("GroupPicker", "The group was not moved.")));
    // The list is read again, so it shows whatever the failed move left behind.
    load();
    return;
  }
  if (outcome == MoveOutcome::SourceChanged || outcome == MoveOutcome::TargetTaken) {
    playAsteriskSound();
    QMessageBox::warning(this, ProgramTitle,
                         QCoreApplication::translate(
                             "GroupPicker", "Another copy of the program changed group %1 while this list was open.  "
                                            "  \r\n\r\nNothing was moved. The list now shows the groups as they "
                                            "are saved.    ")
                             .arg((outcome == MoveOutcome::SourceChanged ? source : target) + 1));
    load();
    return;
  }
  if (outcome == MoveOutcome::TargetHoldsData) {
    playAsteriskSound();
    QMessageBox::warning(this, ProgramTitle,
                         QCoreApplication::translate(
                             "GroupPicker", "Group %1 has no name but still holds contacts or notes.    \r\n\r\n"
                                            "Moving group %2 there would delete them, so it was not moved.    \r\n\r\n"
                                            "Choose group %1 for a column to see what it holds.    ")
                             .arg(target + 1)
                             .arg(source + 1));
    // Nothing was changed, so the list is left as it is.
    return;
  }
  unhover();
  const PointerLabel *from = items_[source];
  // The list is updated from what it already shows rather than read again. The target takes the
  // source's caption, colour and style, and the source becomes a free white item.
  showItem(target, from->text(), itemColour_[source], from->font().bold(), from->font().italic());
  showItem(source, QString(), kWhite, false, false);
  // `moveGroup` has already switched the columns that showed the source over to the target, so
  // their hands follow it.
  for (int k = 0; k < 3; ++k)
    if (session_.columnGroups[k] == target) placeHand(k, target);
  // Keeps the refusals in step: a column that showed the source now shows the target.
  for (int &g : otherColumnGroups_)
    if (g == source) g = target;
}
