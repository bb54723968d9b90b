/*
 * Runs the contact editor's list of additional entries with the pointer: one SlotLabel per
 * ContactRecord::kExtraCount entry, a two-line details box, a Trash frame, floating Dial and Email
 * buttons and a Cut/Copy/Paste menu, all children of the editor widget. Hovering an entry goes
 * through showDetails, which records it in the shared PointingState, highlights it and places the
 * floating buttons. The buttons and the menu's actions then act on pointing_.hovered(), so an
 * entry must be shown before they run. Drags carry the label widget itself, and a drop onto
 * another label or the Trash moves or blanks that entry. Changes to record_.extra are mirrored in
 * the same step in the label's text, background and tag.
 */
#include "editor/entry_list.h"

#include "dialing/links.h"
#include "editor/contact_editor_layout.h"
#include "editor/contact_fields.h"
#include "editor/entry_editor.h"
#include "editor/entry_rules.h"
#include "store/ansi_text.h"
#include "ui/drag_source.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/label_drag.h"
#include "ui/mouse_up_button.h"
#include "ui/number_filter.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

using namespace contacteditorlayout;

namespace {

// The Dial and Email buttons' size in twips; its width also goes to floatingButtons to work out
// where they sit beside an entry.
constexpr QSize kFloatingButton(612, 240);

// A pixel of 15 twips is 96 pixels per inch; only then do the labels and floating buttons get the
// small font.
bool smallFonts() { return Twips::perPixel() == 15.0; }

} // namespace

// Builds every control but fills nothing: load() has to be called to give the labels their
// captions, colours and tags from record_.
EntryList::EntryList(QWidget &editor, const QWidget &mainWindow, PointingState &pointing, Session &session,
                     ContactRecord &record, Hooks hooks)
    : QObject(&editor), editor_(editor), mainWindow_(mainWindow), pointing_(pointing), session_(session),
      record_(record), hooks_(std::move(hooks)) {
  buildDetails();
  buildLabels();
  buildTrash();
  buildFloatingButtons();
  buildMenu();
}

void EntryList::buildDetails() {
  showFrame_ = placed(new QFrame(&editor_), QStringLiteral("ShowFrame"), kShowFrame);
  showFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The filter turns a click on the details box into closing the editor.
  showFrame_->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    auto *label =
        placed(new PointerLabel(showFrame_), QStringLiteral("ShowLabel_%1").arg(i), i == 0 ? kShowLabel0 : kShowLabel1);
    label->setTextFormat(Qt::PlainText);
    // A click on either detail line closes the editor, as a click on the box around it does.
    connect(label, &PointerLabel::released, this, [this] { hooks_.closeEditor(); });
    showLabels_[i] = label;
  }
}

void EntryList::buildLabels() {
  for (int k = 0; k < ContactRecord::kExtraCount; ++k) {
    // kListNumber is this list's number in SlotRef, so PointingState can tell these entries from
    // another list's slots.
    auto *label = new SlotLabel(kListNumber, k, &editor_);
    placed(label, QStringLiteral("ShowName_%1").arg(k),
           QRect(QPoint(kShowFrame.left(), showNameTop(k, Twips::perPixel())), kShowName));
    if (smallFonts()) label->setFont(smallFont());
    // Reached by Tab as one stop (keepOneTabStop), never by a click.
    label->setFocusPolicy(Qt::TabFocus);
    // The filter receives the labels' key and focus-in events, which the keyboard handling acts
    // on.
    label->installEventFilter(this);
    // The press point is recorded so that later moves can ask dragStarts whether a drag has begun.
    connect(label, &PointerLabel::pressed, this, [this](int, QPointF t) { pointing_.drag().recordPress(t); });
    connect(label, &PointerLabel::moved, this, [this, k](int b, QPointF t) { entryMoved(k, b, t); });
    connect(label, &PointerLabel::released, this, [this, k](int b, QPointF) { entryReleased(k, b); });
    // The drop names its source widget; entryDropped looks it up with indexOf, so a source that is
    // not one of these labels is ignored.
    connect(label, &PointerLabel::dropped, this, [this, k](QWidget *s) { entryDropped(k, s); });
    labels_[k] = label;
  }
}

void EntryList::buildTrash() {
  auto *trash = placed(new DropFrame(&editor_), QStringLiteral("Trash"), kTrash);
  trash->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  trash->installEventFilter(this);
  connect(trash, &DropFrame::dropped, this, &EntryList::trashDropped);
  trash_ = trash;
  trashLabel_ = placed(new PointerLabel(trash), QStringLiteral("Trashlabel_0"), kTrashLabel);
  trashLabel_->setText(QCoreApplication::translate("EntryList", "Trash"));
  trashLabel_->setAlignment(Qt::AlignCenter);
  trashLabel_->setFont(fieldLabelFont());
  // The Trash's caption covers part of the frame, so it takes drops and clicks just as the frame
  // does.
  connect(trashLabel_, &PointerLabel::dropped, this, &EntryList::trashDropped);
  connect(trashLabel_, &PointerLabel::released, this, [this] { hooks_.closeEditor(); });
}

void EntryList::buildFloatingButtons() {
  dialButton_ = new MouseUpButton(QCoreApplication::translate("EntryList", "Dial"), &editor_);
  emailButton_ = new MouseUpButton(QCoreApplication::translate("EntryList", "Email"), &editor_);
  for (auto [button, name] :
       {std::pair{dialButton_, QStringLiteral("DialButton")}, std::pair{emailButton_, QStringLiteral("EmailButton")}}) {
    placed(button, name, QRect(QPoint(0, 0), kFloatingButton));
    button->setAutoDefault(false);
    // They come and go with the pointer: the keyboard has Ctrl+D and Ctrl+E
    // on the entry instead of a Tab stop that moves.
    button->setFocusPolicy(Qt::NoFocus);
    if (smallFonts()) button->setFont(smallFont());
    fitCaption(button);
    button->hide();
    // A press on a floating button is recorded too, so dragging the button drags its entry
    // (floatingMoved).
    connect(button, &MouseUpButton::pressed, this, [this](int, QPointF t) { pointing_.drag().recordPress(t); });
    // A structured binding is captured by a copy of its own (C++20 lets
    // clang capture the binding itself only from version 16).
    connect(button, &MouseUpButton::moved, this,
            [this, floating = button](int b, QPointF t) { floatingMoved(floating, b, t); });
  }
  // They act on mouseUp, and only on the entry that is hovered when the button comes up.
  connect(dialButton_, &MouseUpButton::mouseUp, this, &EntryList::dialEntry);
  connect(emailButton_, &MouseUpButton::mouseUp, this, &EntryList::emailEntry);
}

void EntryList::buildMenu() {
  menu_ = new QMenu(&editor_);
  menu_->setObjectName(QStringLiteral("CC"));
  cut_ = menu_->addAction(QCoreApplication::translate("EntryList", "Cut"), this, &EntryList::cut);
  copy_ = menu_->addAction(QCoreApplication::translate("EntryList", "Copy"), this, &EntryList::copy);
  paste_ = menu_->addAction(QCoreApplication::translate("EntryList", "Paste"), this, &EntryList::paste);
  cut_->setObjectName(QStringLiteral("Cut"));
  copy_->setObjectName(QStringLiteral("Copy"));
  paste_->setObjectName(QStringLiteral("Paste"));
}

void EntryList::load() {
  for (int k = 0; k < ContactRecord::kExtraCount; ++k) {
    const ContactEntry &entry = record_.extra[k];
    labels_[k]->setText(entryrules::captionOf(entry.name));
    // Through shownContactColour, a colour outside the palette shows as white; the record keeps
    // its own value.
    labels_[k]->setBackground(shownContactColour(entry.colour));
    tagEntry(k);
  }
}

void EntryList::clearHighlight(const HighlightState &h) {
  // Only a highlight in this list has a saved background to restore here; another list's highlight
  // is left alone.
  if (h.list == kListNumber) {
    SlotLabel *label = labels_[h.index];
    label->setBackground(h.saved);
    label->setHighlighted(false);
  }
  // Also when nothing is highlighted: an entry whose name is all blanks
  // shows no highlight but may still have shown its buttons.
  dialButton_->hide();
  emailButton_->hide();
  for (PointerLabel *l : showLabels_) l->clear();
}

bool EntryList::eventFilter(QObject *watched, QEvent *event) {
  if (const int k = indexOf(qobject_cast<QWidget *>(watched)); k >= 0) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      const auto *key = static_cast<QKeyEvent *>(event);
      // The keypad flag is dropped, so keypad arrows and Enter count as the plain keys.
      return keyPressed(k, key->key(), key->modifiers() & ~Qt::KeypadModifier);
    }
    case QEvent::KeyRelease: {
      const auto *key = static_cast<QKeyEvent *>(event);
      // Auto-repeated releases are ignored, so holding Enter down opens the editor once.
      return !key->isAutoRepeat() && keyReleased(k, key->key());
    }
    // The entry becomes the keyboard's entry; false lets the label handle the focus as usual.
    case QEvent::FocusIn: keyboardOn(k); return false;
    default: return false;
    }
  }
  if (watched != showFrame_ && watched != trash_) return false;
  // A click on the details box or the Trash closes the editor; a drag that
  // ends here never reaches this, it is a drop.
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  hooks_.closeEditor();
  return true;
}

void EntryList::entryMoved(int k, int buttons, QPointF twips) {
  // A drag can start only from a filled entry; on an empty one the move falls through to hovering.
  if (dragStarts(pointing_.drag(), buttons, twips) && !isEmpty(k)) {
    beginDrag(k, buttons);
    return;
  }
  if (hooks_.help) hooks_.help(QStringLiteral("ss"));
  // Moving within the entry already shown changes nothing, so that the
  // highlight and the buttons do not flicker.
  if (pointing_.hovered() == SlotRef{kListNumber, std::int16_t(k)}) return;
  showDetails(k);
}

void EntryList::showDetails(int k) {
  // The previous highlight goes first. An empty entry is hovered but gets no highlight.
  pointing_.clearHighlight();
  SlotLabel *label = labels_[k];
  if (!isEmpty(k)) {
    pointing_.highlight(SlotRef{kListNumber, std::int16_t(k)}, label->background());
    label->setHighlighted(true);
  }
  pointing_.hover(SlotRef{kListNumber, std::int16_t(k)});

  const ContactEntry &entry = record_.extra[k];
  // A missing place leaves that button hidden and its detail line cleared, because clearHighlight
  // hid and cleared both just before.
  const entryrules::FloatingPlaces places =
      entryrules::floatingButtons(entry, kShowFrame.left(), kShowName.width(), kFloatingButton.width());
  const int top = showNameTop(k, Twips::perPixel());
  if (places.emailLeft) {
    emailButton_->move(Twips::toPixels(QPoint(*places.emailLeft, top)));
    emailButton_->show();
    emailButton_->raise();
    showLabels_[1]->setText(entryrules::shownDetail(entry.email));
  }
  if (places.dialLeft) {
    dialButton_->move(Twips::toPixels(QPoint(*places.dialLeft, top)));
    dialButton_->show();
    dialButton_->raise();
    showLabels_[0]->setText(entryrules::shownDetail(entry.number));
  }
}

void EntryList::entryReleased(int k, int button) {
  if (button == Qt::RightButton) {
    // After the entry editor or the menu closed over a resting pointer no
    // move has told us where it is: the menu acts on the entry released on.
    if (pointing_.hovered() != SlotRef{kListNumber, std::int16_t(k)}) showDetails(k);
    popMenu(k, QCursor::pos());
    return;
  }
  // Any button other than the right one opens the entry editor.
  hooks_.focusNotes();
  pointing_.clearHighlight();
  openEntryEditor(k);
}

void EntryList::popMenu(int k, QPoint at) {
  const entryrules::MenuStates states = entryrules::menuStates(isEmpty(k), session_.entryClipboard);
  cut_->setEnabled(states.cut);
  copy_->setEnabled(states.copy);
  paste_->setEnabled(states.paste);
  menu_->popup(at);
}

void EntryList::openEntryEditor(int k) {
  entryIndex_ = k;
  // exec blocks until the modal editor closes; it writes record_.extra[k] and the label itself,
  // and tagEntry then takes the tag from the saved number and email.
  EntryEditor entryEditor(record_.extra[k], *labels_[k], editor_, mainWindow_);
  entryEditor.exec();
  entryIndex_ = 0;
  tagEntry(k);
}

void EntryList::entryDropped(int target, QWidget *source) {
  const int s = indexOf(source);
  // dropMoves gets the source, the target and whether the target is empty, and decides whether the
  // drop moves anything.
  if (s < 0 || !entryrules::dropMoves(s, target, isEmpty(target))) return;
  pointing_.clearHighlight();
  labels_[target]->setText(labels_[s]->text());
  labels_[target]->setBackground(labels_[s]->background());
  record_.extra[target] = record_.extra[s];
  tagEntry(target);
  pointing_.clearHighlight();
  // The source is blanked after the copy, so the entry moves rather than being duplicated.
  blank(s);
}

void EntryList::trashDropped(QWidget *source) {
  const int s = indexOf(source);
  if (s < 0) return;
  pointing_.clearHighlight();
  blank(s);
}

void EntryList::floatingMoved(MouseUpButton *button, int buttons, QPointF twips) {
  if (!dragStarts(pointing_.drag(), buttons, twips)) {
    if (hooks_.help) hooks_.help(button == dialButton_ ? QStringLiteral("dial") : QStringLiteral("email"));
    return;
  }
  // The button floats over the entry it belongs to: the entry is dragged.
  button->setDown(false);
  const SlotRef hover = pointing_.hovered();
  // The button floats over the hovered entry, so that entry is the one dragged, unless it is
  // empty.
  if (hover.list == kListNumber && !isEmpty(hover.index)) beginDrag(hover.index, buttons);
}

void EntryList::beginDrag(int k, int buttons) {
  // The dragged label itself tells the drop which entry it is; the
  // program-wide drag record keeps only the press point.
  labeldrag::begin(labels_[k], Qt::MouseButtons(buttons));
}

void EntryList::dialEntry() {
  hooks_.focusNotes();
  // The wait cursor shows while the dial hook runs; the number is the shown text with blanks
  // trimmed.
  dialButton_->setCursor(Qt::WaitCursor);
  const ContactEntry &entry = record_.extra[hovered()];
  const QString number = contactfields::trimBlanks(ansi::shownText(entry.number));
  if (hooks_.dial) hooks_.dial(number, hovered(), contactfields::trimBlanks(ansi::shownText(entry.name)));
  dialButton_->unsetCursor();
}

void EntryList::emailEntry() {
  hooks_.focusNotes();
  // The notes get the focus both before and after starting the email.
  startEmail(session_, contactfields::trimBlanks(ansi::shownText(record_.extra[hovered()].email)));
  hooks_.focusNotes();
}

void EntryList::cut() {
  const int h = hovered();
  pointing_.clearHighlight();
  // Cut keeps the record's colour as stored, while copy takes the colour the label shows.
  session_.entryClipboard = record_.extra[h];
  blank(h);
}

void EntryList::copy() {
  const int h = hovered();
  pointing_.clearHighlight();
  // The colour as the label shows it: one outside the palette is shown, and
  // so copied, as white.
  ContactEntry entry = record_.extra[h];
  entry.colour = labels_[h]->background();
  session_.entryClipboard = entry;
}

void EntryList::paste() {
  const int h = hovered();
  pointing_.clearHighlight();
  const ContactEntry &clip = session_.entryClipboard;
  record_.extra[h] = clip;
  labels_[h]->setText(entryrules::captionOf(clip.name));
  // The label takes the clipboard colour as it is, not through shownContactColour.
  labels_[h]->setBackground(clip.colour);
  tagEntry(h);
}

void EntryList::blank(int k) {
  // A default ContactEntry with an empty caption and a white background counts as empty for
  // isEmpty.
  record_.extra[k] = ContactEntry{};
  labels_[k]->setText(QString());
  labels_[k]->setBackground(kWhite);
  tagEntry(k);
}

void EntryList::tagEntry(int k) {
  const ContactEntry &entry = record_.extra[k];
  // The tag is the shown number and email joined by a character 0, which splitDetails takes apart
  // again.
  labels_[k]->setTag(contactfields::slotDetails(ansi::shownText(entry.number), ansi::shownText(entry.email)));
}

int EntryList::indexOf(const QWidget *w) const {
  for (int k = 0; k < ContactRecord::kExtraCount; ++k)
    if (labels_[k] == w) return k;
  return -1;
}

// Emptiness is judged by the label's caption, so it follows whatever captionOf made of the name,
// not the record's fields.
bool EntryList::isEmpty(int k) const { return labels_[k]->text().isEmpty(); }

// The index of the hovered slot; it belongs to this list only while pointing_.hovered().list is
// kListNumber.
int EntryList::hovered() const { return pointing_.hovered().index; }
