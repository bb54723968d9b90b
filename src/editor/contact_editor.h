#pragma once
// The contact editor: one slot's contact with its name, number, email,
// colour and notes, opened modally over the hidden main window. Every way
// of closing it saves the contact and shows the result in the slot.

#include "editor/notes_fingerprint.h"
#include "editor/notes_text.h"
#include "editor/print_notes.h"
#include "editor/save_place.h"
#include "store/records.h"
#include "store/session.h"
#include "store/unsaved_contact.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class ColourOptions;
class EntryList;
class HelpPanel;
class MainWindowInterface;
class ModalRegistry;
class PointingState;
class EntryField;
class MouseUpButton;
class NotesBox;
class QCheckBox;
class QFrame;
class QTimer;
class SlotLabel;
struct CallOrigin;

class ContactEditor : public QDialog {
  Q_OBJECT
public:
  // Dials a number already reduced to the characters a modem is sent; the
  // origin names this contact (and the entry) for the call log.
  using Dialer = std::function<void(const QString &number, const CallOrigin &origin)>;

  // Loads the contact of the pointing state's EditorSlot, shown in the main
  // window's slot; registers in `modals` while open.
  ContactEditor(Session &session, MainWindowInterface &mainWindow, PointingState &pointing, ModalRegistry &modals,
                Dialer dial = {});
  ~ContactEditor() override;

  void setDialer(Dialer dial) { dial_ = std::move(dial); }
  // Where PrintBtn prints: the default printer unless a test says otherwise.
  void setPrinterFactory(NotesPrinterFactory printer) { printer_ = std::move(printer); }

  // Saves the contact and its notes and updates the main window's slot.
  // Notes the user did not change are not written. A contact that another
  // copy of the program changed since it was loaded is never written over:
  // the edit goes to the next empty slot of the group, and the user is told.
  // When the contact's group has no empty slot for that edit either, the
  // user chooses: a new contact in a group of their choice, the text on the
  // clipboard, or, after a second question, the edit discarded (true, and
  // the editor closes without saving).
  // Returns false, with the user told, when nothing could be saved (a full
  // disk, a refused file); the editor then stays open with the text.
  bool save();
  // Closes the editor as "Save and Exit" does, saving on the way.
  void closeEditor();

  // The notes box the user sees (one of Text1(0), Text1(1)).
  NotesBox *notesBox() const;
  // The quick-help routine of this window.
  void showHelp(const QString &key);
  const ContactRecord &workingRecord() const { return workingRecord_; }
  EntryList &entryList() const { return *entries_; }

protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildFields();
  void buildNotes();
  void buildEntriesArea();
  void orderTabs();
  void hookHelp();
  void load();
  // Fills the name, number, email and colour from a stored entry.
  void showMainEntry(const ContactEntry &entry, bool opening);
  // Saves and leaves the main window as it was before the editor opened;
  // false when the save failed and the editor must stay open.
  bool unload();
  void finishUnload();
  bool saveChecked();
  // Decides the place under the data set's lock and writes the contact and
  // its notes there; nothing written when `decide` finds no place.
  std::optional<SavePlace> writeWhere(const std::function<std::optional<SavePlace>()> &decide, bool nameEmptied);
  // The save found no place: the user chooses a group for it, copies its
  // text, or discards it after a second question. The place it was saved
  // in; nothing when it was not saved (editDiscarded_ tells a discard).
  std::optional<SavePlace> placeChosenByTheUser(bool nameEmptied);
  // What the user typed, as the clipboard and the recovery file take it.
  UnsavedContact typedContact() const;
  // The label of the slot that shows this contact; none when no column
  // shows its group.
  SlotLabel *shownSlotLabel() const;
  // The notes box's text as typed: no-break spaces stay what they are.
  QString boxText() const;

  bool keyPressed(QWidget *target, int key);
  bool keyReleased(QWidget *target, int key);
  void colourReleased();
  void focusNotesBox();
  void switchNotesBox(bool large);
  void refresh();
  void saveAndContinue();
  void dialMainNumber();
  CallOrigin dialOrigin(int entry, const QString &name) const;
  void emailMainAddress();
  void printReleased(QPointF twips);

  Session &session_;
  MainWindowInterface &mainWindow_;
  PointingState &pointing_;
  ModalRegistry &modals_;
  QMetaObject::Connection entriesHighlight_; // while open, the entries hear clearHighlight
  Dialer dial_;
  NotesPrinterFactory printer_ = defaultNotesPrinter();
  int column_ = 1;
  int slot_ = 0;
  int group_ = 0;
  ContactRecord workingRecord_;
  // What the files held when the contact was loaded or last saved: a save
  // compares them with the disk to find changes made by another copy.
  ContactRecord savedRecord_;
  // Of the notes only a fingerprint is kept: the box holds their one copy.
  NotesFingerprint savedNotes_;
  // The card lines the contact came with beside its record, as loaded (or
  // as the details panel changed them); they go wherever the contact is saved.
  std::optional<QByteArray> leftOvers_;
  bool leftOversTouched_ = false;
  bool unloaded_ = false;
  bool escapePressedHere_ = false;
  bool editDiscarded_ = false;  // the user let the edit go: nothing is saved at the close
  bool askWhenUnplaced_ = true; // false once nobody can answer a question

  EntryField *contact_ = nullptr, *number_ = nullptr, *email_ = nullptr;
  MouseUpButton *dialButtonM_ = nullptr, *emailButtonM_ = nullptr;
  MouseUpButton *printBtn_ = nullptr;
  ColourOptions *colours_ = nullptr;
  QCheckBox *boldCheck_ = nullptr;
  std::array<NotesBox *, 2> notes_{};
  EntryList *entries_ = nullptr;
  QFrame *holdFocus_ = nullptr;
  HelpPanel *help_ = nullptr;
  QTimer *timer1_ = nullptr;
};
