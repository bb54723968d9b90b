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

#include "store/file_version.h"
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
  SourceChanged,   // refused: the source no longer holds what was shown
  TargetTaken,     // refused: another copy named the target meanwhile
};

// Moves group s to number t in the data set in use and remembers the
// columns' groups in the settings. An empty leftover of t (files without any
// contact or notes) is removed first; a t that still holds data refuses.
// With `shownSource`, the move is made only while s's name record on disk
// is still the one the user saw. The checks and the move hold the data set's
// exclusive lock, so two copies never move onto or from one group at once.
// With `shownSourceFile`, also only while s's group file is the very file
// the user saw, unchanged (its identity, size and time of change): a group
// without a name is told from another by its contents alone.
// `beforeStep`, when given, runs before each step that changes a file; tests
// stop the move there as a kill would.
MoveOutcome moveGroup(Session &session, int s, int t, const std::function<void()> &beforeStep = {},
                      const std::optional<GroupNameRecord> &shownSource = std::nullopt,
                      const std::optional<FileVersion> &shownSourceFile = std::nullopt);

struct JournalOutcome {
  enum class Kind {
    None,     // no journal, or one that was not written whole: nothing to finish
    Finished, // the cut-short move was carried out
    SetAside, // it does not fit the files: renamed with the date, not carried out
    NotAFile, // a link, a FIFO or a folder under its name: set aside unread
  };
  Kind kind = Kind::None;
  QString setAsidePath; // where the journal now lies (SetAside; NotAFile when it could be moved)
  QString notAFileText; // NotAFile: which entry, why it was not used, where it went
};

// Finishes a move that was cut short in the data set in use, if there was
// one. Called whenever a data set is made current, before it is shown. A
// journal that is not a regular file is set aside unread. A journal that
// does not fit the files (its groups hold other names, or its target has
// contacts of its own) is never carried out: it is renamed with the date.
// Either way the caller tells the user (`journalOutcomeMessage`).
JournalOutcome finishInterruptedMove(Session &session);

// What the user is told about a journal that was set aside for not fitting
// the files.
QString setAsideJournalMessage(const QString &setAsidePath);

// What the user is told about `outcome`, if anything: a journal set aside
// of either kind.
std::optional<QString> journalOutcomeMessage(const JournalOutcome &outcome);

QString moveJournalPath(const QString &folder);
