#pragma once
// Moving a named group to a free number: its name record, its group file
// and every notes file go from number s to number t, and the columns that
// showed s show t.
//
// The move is written down first in a small journal file of the data set
// (Groupmove.dat: s, t and the name record being moved), so that a move cut
// short by a kill or a crash is finished when the data set is next opened.
// Until then every file of the group stays under exactly one of the two
// numbers, and the finishing step puts the rest where the first ones went.
// No rename ever replaces an existing file.

#include "store/records.h"
#include "store/session.h"

#include <QString>

#include <functional>
#include <optional>

// True when any file of group `group` holds something a user entered: a
// contact with any text in its group file, or a notes file that is not
// empty. An unnamed group number can still hold contacts: its name was
// erased while it was shown, and the column was then switched away.
bool groupHoldsData(const QString &folder, int group);

enum class MoveOutcome {
  Moved,
  TargetHoldsData, // refused: nothing changed
};

// Moves group s to number t in the data set in use and remembers the
// columns' groups in the settings. An empty leftover of t (files without any
// contact or notes) is removed first; a t that still holds data refuses.
// `beforeStep`, when given, runs before each step that changes a file; tests
// stop the move there as a kill would.
MoveOutcome moveGroup(Session &session, int s, int t, const std::function<void()> &beforeStep = {});

// Finishes a move that was cut short in the data set in use, if there was
// one. Called whenever a data set is made current, before it is shown. A
// journal that is not a regular file is set aside unread; the text then
// tells the user so.
std::optional<QString> finishInterruptedMove(Session &session);

QString moveJournalPath(const QString &folder);
