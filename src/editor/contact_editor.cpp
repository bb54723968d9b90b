#include "editor/contact_editor.h"

#include "recovery/editor_losses.h"
#include "recovery/keeping.h"

#include "calls/call_record.h"
#include "dialing/links.h"
#include "editor/contact_editor_layout.h"
#include "editor/contact_fields.h"
#include "editor/entry_list.h"
#include "editor/notes_file_feed.h"
#include "editor/notes_save.h"
#include "editor/print_layout.h"
#include "editor/save_place.h"
#include "editor/unplaced_edit_question.h"
#include "options/help_tables.h"
#include "platform/desktop/twips.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "store/save_failure.h"
#include "store/slot_files.h"
#include "store/unsaved_contact.h"
#include "ui/accessible.h"
#include "ui/ansi_input.h"
#include "ui/caption_clock.h"
#include "ui/colour_options.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/help_panel.h"
#include "ui/main_window_interface.h"
#include "ui/modal_registry.h"
#include "ui/mouse_up_button.h"
#include "ui/notes_box.h"
#include "ui/number_filter.h"
#include "ui/pointing_state.h"
#include "ui/program_icon.h"
#include "ui/slot_label.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

using namespace contacteditorlayout;
using namespace contactfields;

namespace {

// The dialog font's stand-in is a little wider than the face the layout was
// made for: the box's caption gets smaller until it fits beside the tick.
void fitCheckCaption(QCheckBox *box) {
  QFont f = box->font();
  while (f.pointSizeF() > 6.0 && box->sizeHint().width() > box->width()) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
    box->setFont(f);
  }
}

} // namespace

ContactEditor::ContactEditor(Session &session, MainWindowInterface &mainWindow, PointingState &pointing,
                             ModalRegistry &modals, Dialer dial)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      session_(session), mainWindow_(mainWindow), pointing_(pointing), modals_(modals), dial_(std::move(dial)) {
  setObjectName(QStringLiteral("AddNo"));
  setWindowTitle(QCoreApplication::translate("ContactEditor", " Contact"));
  setModal(true);
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(kClientSize));

  buildFields();
  buildNotes();
  buildEntriesArea();
  holdFocus_ = holdFocusPanel(this, kHoldfocus);
  orderTabs();
  hookHelp();
  for (QPushButton *b : findChildren<QPushButton *>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("timer1"));
  timer1_->setInterval(200);
  connect(timer1_, &QTimer::timeout, this, &ContactEditor::refresh);

  // The window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
  load();
  timer1_->start();
}

ContactEditor::~ContactEditor() {
  qApp->removeEventFilter(this);
  // An editor left without being closed (the program quitting under it)
  // still saves; a failure is told, but nothing can stay open any more.
  if (!unloaded_) {
    // Nobody can be asked where an edit without a place goes any more: its
    // text is kept aside as at a logout.
    askWhenUnplaced_ = false;
    if (!editDiscarded_ && !saveChecked()) keepUnsavedContact(session_.folders.privateData, typedContact());
    finishUnload();
  }
}

void ContactEditor::buildFields() {
  help_ = new HelpPanel(this, QStringLiteral("HelpFrame"), kHelpFrame, editorHelp(), kHelpLabel0, kHelpLabel1);

  QLabel *contactLabel = fieldLabel(this, QStringLiteral("ContactLabel"),
                                    QCoreApplication::translate("ContactEditor", "Name"), kContactLabel);
  contact_ = placed(new EntryField(QStringLiteral("Contact"), kNameLimit, this), QStringLiteral("Contact"), kContact);
  contactLabel->setBuddy(contact_); // the field's name for a screen reader
  QLabel *numberLabel = fieldLabel(this, QStringLiteral("NumberLabel"),
                                   QCoreApplication::translate("ContactEditor", "Phone Number"), kNumberLabel);
  number_ = placed(new EntryField(QStringLiteral("Number"), kNumberLimit, this), QStringLiteral("Number"), kNumber);
  numberLabel->setBuddy(number_);
  installNumberFilter(number_);
  dialButtonM_ = placed(new MouseUpButton(QCoreApplication::translate("ContactEditor", "Dial"), this),
                        QStringLiteral("DialButtonM"), kDialButtonM);
  connect(dialButtonM_, &MouseUpButton::mouseUp, this, &ContactEditor::dialMainNumber);
  dialButtonM_->setAccessibleDescription(QCoreApplication::translate("ContactEditor", "Dial the phone number"));
  QLabel *emailLabel = fieldLabel(this, QStringLiteral("EmailLabel"),
                                  QCoreApplication::translate("ContactEditor", "Email"), kEmailLabel);
  email_ = placed(new EntryField(QStringLiteral("Email"), kEmailLimit, this), QStringLiteral("Email"), kEmail);
  emailLabel->setBuddy(email_);
  emailButtonM_ =
      //: The button beside the email field that starts an email to it.
      placed(new MouseUpButton(QCoreApplication::translate("ContactEditor", "Email", "button"), this),
             QStringLiteral("EmailButtonM"), kEmailButtonM);
  connect(emailButtonM_, &MouseUpButton::mouseUp, this, &ContactEditor::emailMainAddress);
  emailButtonM_->setAccessibleDescription(
      QCoreApplication::translate("ContactEditor", "Write an email to the address"));

  fieldLabel(this, QStringLiteral("ColorLabel_0"), QCoreApplication::translate("ContactEditor", "Highlight Color"),
             kColorLabel);
  colours_ = new ColourOptions(this, kColorOptionPlace, [this](int) { colourReleased(); });

  auto *save = placed(new QPushButton(QCoreApplication::translate("ContactEditor", "Save and Exit"), this),
                      QStringLiteral("SaveBtn"), kSaveBtn);
  save->setFocusPolicy(Qt::TabFocus);
  connect(save, &QPushButton::clicked, this, &ContactEditor::closeEditor);
  auto *saveC = placed(new MouseUpButton(QCoreApplication::translate("ContactEditor", "Save and Continue"), this),
                       QStringLiteral("SaveCBtn"), kSaveCBtn);
  connect(saveC, &MouseUpButton::mouseUp, this, &ContactEditor::saveAndContinue);
  //: One button: its left half prints the notes in portrait (P), its right half in landscape (L).
  printBtn_ = placed(new MouseUpButton(QCoreApplication::translate("ContactEditor", "P     Print     L"), this),
                     QStringLiteral("PrintBtn"), printBtnPlace(Twips::perPixel()));
  connect(printBtn_, &MouseUpButton::mouseUpAt, this, [this](int, QPointF at) { printReleased(at); });
  // Its caption shows where to release it; said, it needs words.
  accessible::describe(printBtn_,
                       QCoreApplication::translate("ContactEditor", "Print the notes (P: portrait, L: landscape)"));
  for (QPushButton *b : {static_cast<QPushButton *>(saveC), static_cast<QPushButton *>(dialButtonM_),
                         static_cast<QPushButton *>(emailButtonM_), static_cast<QPushButton *>(printBtn_)})
    fitCaption(b);
}

void ContactEditor::buildNotes() {
  auto *frame = placed(new QFrame(this), QStringLiteral("BoldFrame"), kBoldFrame);
  boldCheck_ = placed(
      new QCheckBox(QCoreApplication::translate("ContactEditor", "Use large font in freehand notes area"), frame),
      QStringLiteral("BoldCheck"), kBoldCheck);
  boldCheck_->setFocusPolicy(Qt::TabFocus);
  fitCheckCaption(boldCheck_);
  connect(boldCheck_, &QCheckBox::clicked, this, &ContactEditor::switchNotesBox);

  for (int i = 0; i < 2; ++i) {
    notes_[i] = placed(new NotesBox(this), QStringLiteral("Text1_%1").arg(i), kNotes);
    accessible::describe(notes_[i], QCoreApplication::translate("ContactEditor", "Notes"));
    if (i == 1) {
      QFont large = dialogFont();
      large.setPointSizeF(9.6);
      notes_[i]->setFont(large);
    }
  }
}

void ContactEditor::orderTabs() {
  // Down the fields and the colours, on to the other entries of the
  // contact, into the notes (the entries are one stop back from there),
  // then along the bottom row.
  std::vector<QWidget *> order{contact_, number_, dialButtonM_, email_, emailButtonM_};
  for (int i = 0; i < 15; ++i) order.push_back(colours_->button(i));
  for (int k = 0; k < ContactRecord::kExtraCount; ++k) order.push_back(entries_->label(k));
  for (const char *name : {"Text1_0", "Text1_1", "BoldCheck", "PrintBtn", "SaveCBtn", "SaveBtn"})
    order.push_back(findChild<QWidget *>(QString::fromLatin1(name)));
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  entries_->keepOneTabStop();
}

void ContactEditor::buildEntriesArea() {
  entries_ = new EntryList(*this, mainWindow_.widget(), pointing_, session_, workingRecord_,
                           {[this] { closeEditor(); }, [this] { focusNotesBox(); },
                            [this](const QString &number, int entry, const QString &name) {
                              if (dial_) dial_(number, dialOrigin(entry, name));
                            },
                            [this](const QString &key) { showHelp(key); }});
}

void ContactEditor::load() {
  setWindowIcon(programIcon());
  windowframe::moveOuterTo(*this, windowframe::outerTopLeft(mainWindow_.widget()),
                           windowframe::likelyOf(mainWindow_.widget()));

  const bool large = session_.settings.LargeNotesFont == 1;
  boldCheck_->setChecked(large);
  notes_[large ? 1 : 0]->show();
  notes_[large ? 0 : 1]->hide();

  const SlotRef where = pointing_.editorSlot();
  column_ = where.list;
  slot_ = where.index;
  group_ = session_.columnGroups[column_ - 1];
  // The fields come from the disk, not from the slot: the window may show
  // what another copy has changed since, and a save is checked against
  // what the editor loaded.
  const QString folder = session_.currentDataFolder;
  workingRecord_ = readContact(folder, group_, slot_);
  savedRecord_ = workingRecord_;
  const QString caption = shownContactName(workingRecord_);
  showMainEntry(workingRecord_.main, true);
  if (caption.isEmpty()) colours_->select(0);
  // A notes file that cannot be read (a link, a folder, a device where it
  // should be, another member's file the user may not read, one longer than
  // any notes the box is built for) shows as empty
  // and is only replaced when the user types notes. Notes under a blank
  // record are what an interrupted move left behind (the contact and its
  // notes are whole where it went): a new contact in the slot never takes
  // them, and its save replaces them. The editor keeps only a fingerprint of
  // what it showed; the box holds the text.
  {
    const QString path = notesFilePath(folder, group_, slot_);
    QByteArray bytes;
    FileVersion stamp = fileVersionAt(path);
    try {
      bytes = openNotesForEditing(path);
    } catch (const DataFileError &e) {
      bytes.clear();
      if (isAccessRefusal(e) || e.error == EOVERFLOW) {
        const QString why =
            isAccessRefusal(e) ? saveFailureMessage(e, QString()) : dataFileProblemText(e) + QStringLiteral("\n\n");
        QTimer::singleShot(0, this, [this, why] {
          QMessageBox::warning(this, ProgramTitle,
                               QCoreApplication::translate(
                                   "ContactEditor", "The notes of this contact cannot be opened.\n\n%1"
                                                    "The contact is shown without them; they are only replaced if you "
                                                    "type notes.")
                                   .arg(why));
        });
      }
    }
    if (shownContactName(workingRecord_).isEmpty()) bytes.clear();
    // A file replaced or written while it was read has no stamp of its bytes.
    if (stamp.size != bytes.size() || fileVersionAt(path) != stamp) stamp = {};
    savedNotes_ = fingerprintOf(bytes, stamp);
    notesBox()->setNotes(std::make_unique<NotesFileFeed>(std::move(bytes)));
  }
  // Left-overs under a blank record are not a new contact's either. One that
  // cannot be read is left where it is, untouched.
  leftOvers_.reset();
  leftOversTouched_ = false;
  if (!caption.isEmpty()) {
    try {
      leftOvers_ = readSideFile(folder, group_, slot_, SideFile::LeftOvers);
    } catch (const DataFileError &) {
    }
  }
  entries_->load();

  modals_.opened(
      {[this] { closeEditor(); }, [this] { keepUnsavedContact(session_.folders.privateData, typedContact()); }});
  entriesHighlight_ = connect(&pointing_, &PointingState::highlightCleared, entries_, &EntryList::clearHighlight);
  // A new contact starts with its name; a known one with its notes.
  if (caption.isEmpty()) contact_->setFocus();
  else notesBox()->setFocus();
}

bool ContactEditor::unload() {
  if (unloaded_) return true;
  // An edit the user chose to discard is not saved on the way out.
  if (!editDiscarded_ && !saveChecked()) return false;
  finishUnload();
  return true;
}

void ContactEditor::finishUnload() {
  unloaded_ = true;
  timer1_->stop();
  modals_.closed();
  disconnect(entriesHighlight_);
}

void ContactEditor::done(int result) {
  // A save that failed keeps the editor open with everything typed.
  if (!unload()) return;
  QDialog::done(result);
}

void ContactEditor::closeEditor() { accept(); }

bool ContactEditor::saveChecked() {
  try {
    return save();
  } catch (const DataFileError &e) {
    if (modals_.unattended()) return false; // nobody to read it: the text is in the recovery file
    QMessageBox::warning(
        this, ProgramTitle,
        saveFailureMessage(e, QCoreApplication::translate("ContactEditor", "The contact and its notes were not saved; "
                                                                           "the editor stays open with your text.")));
    return false;
  }
}

bool ContactEditor::save() {
  const bool nameEmptied = contact_->text().trimmed().isEmpty();
  const QString name = savedName(contact_->text());
  contact_->setText(name);
  const Colour colour = chosenColour(colours_->selected());

  workingRecord_.main.colour = colour;
  workingRecord_.main.name = ansi::padded(name);
  workingRecord_.main.number = ansi::padded(number_->text());
  workingRecord_.main.email = ansi::padded(email_->text());

  pointing_.clearHighlight();
  const QString folder = session_.currentDataFolder;
  const int from = slot_;
  const bool notesTouched = notesBox()->isModified();
  std::optional<SavePlace> place = writeWhere(
      [&] { return placeForEdit(folder, group_, slot_, savedRecord_, savedNotes_, workingRecord_, notesTouched); },
      nameEmptied);
  if (!place) {
    if (modals_.unattended() || !askWhenUnplaced_) return false;
    place = placeChosenByTheUser(nameEmptied);
    if (!place) return editDiscarded_;
  }
  if (place->why == SavePlace::Why::Merged) {
    // The fields show what was saved, so that a later save finds the other
    // copy's change as the user's own starting point.
    showMainEntry(workingRecord_.main, false);
    entries_->load();
    if (SlotLabel *slotLabel = shownSlotLabel()) {
      slotLabel->setText(shownContactName(workingRecord_));
      slotLabel->setBackground(shownContactColour(workingRecord_.main.colour));
      slotLabel->setTag(slotDetails(ansi::trimRight(ansi::shownText(workingRecord_.main.number)),
                                    ansi::trimRight(ansi::shownText(workingRecord_.main.email))));
    }
    return true;
  }
  if (place->why != SavePlace::Why::AsLoaded) {
    const int fromGroup = group_;
    group_ = place->group;
    slot_ = place->slot;
    mainWindow_.loadColumns();
    QString text;
    if (place->why == SavePlace::Why::ChangedElsewhere)
      text = QCoreApplication::translate("ContactEditor",
                                         "Another copy of the program changed \"%1\" (row %2) while you were "
                                         "editing it. Its change was kept.\n\n"
                                         "Your edit was saved as a new contact in %3.")
                 .arg(shownContactName(readContact(folder, fromGroup, from)))
                 .arg(from + 1)
                 .arg(describePlace(folder, *place));
    else if (place->why == SavePlace::Why::ChosenGroup)
      text = QCoreApplication::translate("ContactEditor", "Your edit was saved as a new contact in %1.")
                 .arg(describePlace(folder, *place));
    else
      text = QCoreApplication::translate("ContactEditor",
                                         "Another copy of the program moved or cleared the group of this contact while "
                                         "you were editing it.\n\nYour edit was saved in %1.")
                 .arg(describePlace(folder, *place));
    if (!modals_.unattended()) QMessageBox::information(this, ProgramTitle, text);
    return true;
  }

  if (SlotLabel *slotLabel = shownSlotLabel()) {
    slotLabel->setText(name);
    slotLabel->setBackground(colour);
    slotLabel->setTag(slotDetails(number_->text(), email_->text()));
  }
  return true;
}

std::optional<SavePlace> ContactEditor::writeWhere(const std::function<std::optional<SavePlace>()> &decide,
                                                   bool nameEmptied) {
  const QString folder = session_.currentDataFolder;
  // Notes the user left alone are neither read out of the box nor compared;
  // changed ones are laid over the file as loaded, read again.
  const bool notesTouched = notesBox()->isModified();
  // Long notes are read out of the box a paragraph at a time, never whole.
  const TextWalk typed = notesBox()->notesWalk();
  const bool newContact = shownContactName(savedRecord_).isEmpty(); // leftover notes go

  // Another copy of the program on the same data set may have saved this
  // slot, or moved or cleared its group, since it was loaded. The check and
  // the writes are one step for the other copies; the user is told after.
  DataSetLock lock(folder, LockMode::Exclusive);
  std::optional<SavePlace> place = decide();
  if (!place) return place;
  // Another copy's changes to what the user left alone are kept.
  if (place->why == SavePlace::Why::Merged) workingRecord_ = place->record;
  const bool elsewhere = place->why != SavePlace::Why::AsLoaded && place->why != SavePlace::Why::Merged;
  // The notes are read from the file as loaded and written a stretch at
  // a time; `original` is read while the save writes.
  std::optional<NotesBytes> original;
  std::optional<ByteSource> notes; // nothing: the file stays as it is
  const ByteSource asShown = typedNotes(typed);
  if (newContact) {
    notes = notesTouched ? asShown : ByteSource([](const ByteSink &) {});
  } else {
    // The loaded notes now lie under the contact's new number when its
    // group was moved, else where they were loaded.
    const QString loadedPath = place->why == SavePlace::Why::GroupMoved
                                   ? notesFilePath(folder, place->group, place->slot)
                                   : notesFilePath(folder, group_, slot_);
    if (notesTouched || elsewhere) {
      original.emplace(NotesBytes::at(loadedPath));
      if (holdsSameBytes(savedNotes_, *original)) {
        // The bytes the user did not touch are kept as they were.
        if (!notesTouched) {
          notes = loadedNotes(*original);
        } else if (const std::optional<NotesEdit> edit = notesEditOf(*original, typed, notesBox()->untouchedEnds());
                   !original->intact()) {
          notes = asShown; // changed while it was compared: as changed by another copy
        } else if (edit) {
          notes = editedNotes(*original, *edit, typed);
        } else if (elsewhere) {
          notes = loadedNotes(*original);
        }
      } else {
        // Another copy changed the file: the notes as shown, every line
        // break CR LF, go where the contact is saved.
        notes = asShown;
      }
    }
  }
  // What the save takes away of the contact as loaded (its name, an entry
  // cut and never pasted) can be had back: it is kept first. A contact
  // saved as a new one takes nothing away: the other copy's stays.
  if (place->why != SavePlace::Why::ChangedElsewhere && place->why != SavePlace::Why::ChosenGroup)
    if (const auto why = recovery::lossOnSave(savedRecord_, workingRecord_, nameEmptied, session_.entryClipboard))
      recovery::keepContacts(folder, *why, {{place->group, place->slot, workingRecord_.encode()}});
  // The notes go first: a kill between the two writes leaves the old
  // record with the new notes, never a record whose notes are torn.
  if (notes) {
    savedNotes_ = saveNotes(notesFilePath(folder, place->group, place->slot), *notes, asShown);
    notesBox()->markSaved();
  } else if (notesTouched) {
    notesBox()->markSaved(); // typed and taken back: the file holds the box's text
  }
  // The left-over card lines go with the contact, before its record as the notes.
  const QString leftOversPath = leftOversFilePath(folder, place->group, place->slot);
  if (newContact || leftOversTouched_ || (elsewhere && place->why != SavePlace::Why::GroupMoved)) {
    if (leftOvers_) replaceFileAtomically(leftOversPath, *leftOvers_, sharingOfFolder(folder));
    else deleteDataFile(leftOversPath);
    leftOversTouched_ = false;
  }
  writeContact(folder, place->group, place->slot, workingRecord_);
  savedRecord_ = workingRecord_;
  return place;
}

std::optional<SavePlace> ContactEditor::placeChosenByTheUser(bool nameEmptied) {
  bool copied = false;
  for (;;) {
    switch (askWhereTheEditGoes(this, copied)) {
    case UnplacedEditChoice::SaveInAnotherGroup: {
      const std::optional<int> group = mainWindow_.pickGroupForContact(*this);
      if (!group) break;
      const QString folder = session_.currentDataFolder;
      if (std::optional<SavePlace> place = writeWhere([&] { return placeInGroup(folder, *group); }, nameEmptied))
        return place;
      QMessageBox::warning(this, ProgramTitle,
                           QCoreApplication::translate("ContactEditor",
                                                       "Another copy of the program filled the group you chose "
                                                       "meanwhile; it has no empty slot left.\n\nChoose another "
                                                       "group."));
      break;
    }
    case UnplacedEditChoice::CopyText:
      QGuiApplication::clipboard()->setText(unsavedContactText(typedContact()));
      copied = true;
      break;
    case UnplacedEditChoice::Discard:
      if (confirmDiscardingTheEdit(this, trimBlanks(contact_->text()))) {
        editDiscarded_ = true;
        return std::nullopt;
      }
      break;
    case UnplacedEditChoice::KeepEditing: return std::nullopt;
    }
  }
}

UnsavedContact ContactEditor::typedContact() const {
  UnsavedContact typed{contact_->text(), number_->text(), email_->text(), boxText(), {}};
  for (const ContactEntry &entry : workingRecord_.extra) {
    const QStringList fields{ansi::trimRight(ansi::shownText(entry.name)),
                             ansi::trimRight(ansi::shownText(entry.number)),
                             ansi::trimRight(ansi::shownText(entry.email))};
    if (!fields.join(QString()).trimmed().isEmpty()) typed.entries << fields.join(QStringLiteral("; "));
  }
  return typed;
}

SlotLabel *ContactEditor::shownSlotLabel() const {
  for (int column = 1; column <= 3; ++column)
    if (session_.columnGroups[column - 1] == group_) return mainWindow_.slotLabel(column, slot_);
  return nullptr; // saved in a group no column shows
}

void ContactEditor::showMainEntry(const ContactEntry &entry, bool opening) {
  const QString name = ansi::trimRight(ansi::shownText(entry.name));
  for (auto [field, limit, text] : {std::tuple{contact_, kNameLimit, name},
                                    std::tuple{number_, kNumberLimit, ansi::trimRight(ansi::shownText(entry.number))},
                                    std::tuple{email_, kEmailLimit, ansi::trimRight(ansi::shownText(entry.email))}}) {
    if (opening || field->text() != text) {
      field->setMaxLength(maxLengthFor(limit, text));
      field->setText(text);
    }
  }
  if (!name.isEmpty()) colours_->select(colourButtonFor(shownContactColour(entry.colour)));
}

void ContactEditor::showHelp(const QString &key) { help_->showHelp(key); }

void ContactEditor::hookHelp() {
  // The entries, their floating buttons pass their keys from their own move
  // handlers, where a move that starts a drag passes none.
  const std::pair<const char *, const char *> hooks[] = {
      {"HelpFrame", "help"},       {"HelpLabel_0", "help"}, {"HelpLabel_1", "help"},   {"Contact", "contact"},
      {"ContactLabel", "contact"}, {"Number", "number"},    {"NumberLabel", "number"}, {"Email", "em"},
      {"EmailLabel", "email"},     {"EmailButtonM", "e"},   {"DialButtonM", "d"},      {"ColorLabel_0", "color"},
      {"Text1_0", "txt"},          {"Text1_1", "txt"},      {"ShowFrame", "sf"},       {"ShowLabel_0", "sf"},
      {"ShowLabel_1", "sf"},       {"Trash", "trash"},      {"Trashlabel_0", "trash"}, {"SaveBtn", "s"},
      {"PrintBtn", "pr"},          {"SaveCBtn", "bl"},      {"BoldFrame", "bl"},       {"BoldCheck", "bl"}};
  for (const auto &[name, key] : hooks)
    if (QWidget *control = findChild<QWidget *>(QString::fromLatin1(name)))
      help_->hook(control, QString::fromLatin1(key));
  for (int i = 0; i < 15; ++i) help_->hook(colours_->button(i), QStringLiteral("color"));
  for (NotesBox *box : notes_) help_->hook(box->viewport(), QStringLiteral("txt"));
}

NotesBox *ContactEditor::notesBox() const { return notes_[boldCheck_->isChecked() ? 1 : 0]; }

QString ContactEditor::boxText() const { return notesBox()->notes(); }

void ContactEditor::colourReleased() {
  switch (focusAfterColour(contact_->text(), number_->text(), email_->text())) {
  case Field::Contact: contact_->setFocus(); break;
  case Field::Number: number_->setFocus(); break;
  case Field::Email: email_->setFocus(); break;
  }
}

void ContactEditor::switchNotesBox(bool large) {
  NotesBox *from = notes_[large ? 0 : 1];
  NotesBox *to = notes_[large ? 1 : 0];
  to->setNotes(from->notes(), from->isModified());
  to->show();
  from->hide();
  // Only the box shown is ever read: the hidden one need not hold the notes twice.
  from->setNotes(QString());
  session_.settings.LargeNotesFont = large ? 1 : 0;
  session_.saveSettings();
  to->setFocus();
}

void ContactEditor::refresh() {
  setWindowTitle(editorCaption(contact_->text()));
  dialButtonM_->setEnabled(!number_->text().isEmpty());
  emailButtonM_->setEnabled(!email_->text().isEmpty());
}

void ContactEditor::saveAndContinue() {
  holdFocus_->setFocus();
  setCursor(Qt::WaitCursor);
  saveChecked(); // a failure is told and the editor stays open with the text
  unsetCursor();
  if (editDiscarded_) closeEditor();
}

CallOrigin ContactEditor::dialOrigin(int entry, const QString &name) const {
  CallOrigin origin;
  origin.source = kSourceEditor;
  origin.group = group_;
  origin.slot = slot_;
  origin.entry = entry;
  origin.name = name.isEmpty() ? trimBlanks(contact_->text()) : name;
  return origin;
}

void ContactEditor::dialMainNumber() {
  holdFocus_->setFocus();
  dialButtonM_->setCursor(Qt::WaitCursor);
  const QString number = trimBlanks(number_->text());
  if (dial_) dial_(number, dialOrigin(-1, trimBlanks(contact_->text())));
  dialButtonM_->unsetCursor();
  focusNotesBox();
}

void ContactEditor::emailMainAddress() {
  startEmail(session_, email_->text());
  focusNotesBox();
}

void ContactEditor::printReleased(QPointF twips) {
  holdFocus_->setFocus();
  const QString notes = boxText();
  if (notes.isEmpty() || !printer_) return;
  const int orientation = printlayout::orientationFor(twips.x(), Twips::fromPixels(double(printBtn_->width())));
  std::unique_ptr<platform::NotesPrinter> printer = printer_();
  printNotes(this, *printer, notes, orientation);
}

void ContactEditor::focusNotesBox() {
  // The focus move cannot fail here as it could where the mail program was
  // being started: Qt keeps the focus for a window that is not active at
  // the moment and gives it when the window is active again, so one request
  // is enough and nothing needs retrying.
  notesBox()->setFocus();
}

bool ContactEditor::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto *target = qobject_cast<QWidget *>(watched);
  if (!target || target->window() != this) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  if (type == QEvent::KeyPress) return keyPressed(target, key->key());
  if (key->isAutoRepeat()) return false;
  return keyReleased(target, key->key());
}

bool ContactEditor::keyPressed(QWidget *target, int key) {
  // On the print button P and L print as a release over its two ends does.
  if (target == printBtn_ && (key == Qt::Key_P || key == Qt::Key_L)) {
    printReleased(QPointF(key == Qt::Key_P ? 0.0 : Twips::fromPixels(double(printBtn_->width())), 0.0));
    return true;
  }
  // Escape and Enter in the one-line fields act when the key comes up; on
  // the way down they must not reach the dialog's own handling.
  if (key == Qt::Key_Escape) {
    escapePressedHere_ = true;
    return true;
  }
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  return enter && (target == contact_ || target == number_ || target == email_);
}

bool ContactEditor::keyReleased(QWidget *target, int key) {
  if (key == Qt::Key_Escape) {
    // An Escape that went down in a pop-up menu closed that menu; only its
    // release comes here, and it must not close the editor too.
    if (!std::exchange(escapePressedHere_, false)) return false;
    closeEditor();
    return true;
  }
  return moveAmongFields(target, key, contact_, number_, email_, [this] { closeEditor(); });
}
