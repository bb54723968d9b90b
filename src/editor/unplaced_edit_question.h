#pragma once
// The questions the contact editor asks when its save has no place to go:
// the contact was changed by another copy of the program and its group has
// no empty slot left. The user chooses where the edit goes, takes its text
// along, or lets it go; nothing typed is dropped without a second yes.

#include <QString>

class QWidget;

enum class UnplacedEditChoice { SaveInAnotherGroup, CopyText, Discard, KeepEditing };

// The first question; `copied` says that the text is on the clipboard
// already. Escape keeps editing.
UnplacedEditChoice askWhereTheEditGoes(QWidget *parent, bool copied);

// The second question before the edit of `name` is let go; true for yes.
bool confirmDiscardingTheEdit(QWidget *parent, const QString &name);
