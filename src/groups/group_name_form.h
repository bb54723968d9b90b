#pragma once
// The group name editor: a group's name, bold, italic and header colour in
// a small modal window over its column. It works on the record it is handed
// and touches no file; only OK (or Enter anywhere) changes the record.

#include "store/records.h"

#include <QDialog>

class ColourOptions;
class EntryField;
class QCheckBox;
class QFrame;

class GroupNameForm : public QDialog {
  Q_OBJECT
public:
  GroupNameForm(GroupNameRecord &working, QWidget *parent);
  ~GroupNameForm() override;

  // OK: stores the controls into the record and closes.
  void confirm();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void load();

  GroupNameRecord &working_;
  EntryField *text1_ = nullptr;
  QCheckBox *bold_ = nullptr, *italic_ = nullptr;
  ColourOptions *colours_ = nullptr;
  QFrame *holdFocus_ = nullptr;
  bool enterPressedHere_ = false;
};
