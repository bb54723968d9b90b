#pragma once
// The question a pass asks when the address book lost more than half of
// the contacts at once (a wiped book, a client gone wrong): nothing is
// removed until the user says so.

class QWidget;

// True when the user chose to remove them here too.
bool askToRemoveWhatTheBookLost(QWidget *parent, int removals, int contacts);
