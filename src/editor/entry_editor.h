#pragma once
// The entry editor: one additional entry of the contact being edited, its
// name, number, email and colour, in a small modal window beside the entry.
// OK writes the entry and its label; Escape and the close box leave both as
// they were. Nothing is written to disk here: the contact editor's save
// carries the entry to the group file.

#include "store/records.h"

#include <QDialog>

class ColourOptions;
class EntryField;
class SlotLabel;

class EntryEditor : public QDialog {
  Q_OBJECT
public:
  // Edits `entry`, which `label` shows in the contact editor `editor`;
  // `mainWindow` (hidden meanwhile) bounds how low the window may open.
  EntryEditor(ContactEntry &entry, SlotLabel &label, QWidget &editor, const QWidget &mainWindow);
  ~EntryEditor() override;

  // OK: writes the fields into the entry and its label, and closes.
  void confirm();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildControls();
  void load();
  void place(QWidget &editor, const QWidget &mainWindow);
  bool keyReleased(QWidget *target, int key);
  void colourReleased();

  ContactEntry &entry_;
  SlotLabel &label_;
  EntryField *contact_ = nullptr, *number_ = nullptr, *email_ = nullptr;
  ColourOptions *colours_ = nullptr;
};
