#pragma once
// Exchanging the groups of two columns and clearing a whole group.

#include "store/session.h"

#include <QString>

// A header dragged (DragSource kind 11-13) onto the header of `column`:
// exchanges the two columns' groups. False, with nothing changed, for any
// other kind of drag and for a header dropped on itself.
bool swapColumns(ColumnGroups &groups, int column, int draggedKind);

// Blanks the group's name record and deletes every file of the group (its
// group file and all its notes files, never those of group 10 for group 1).
// The notes go first and the group file last, so that a clear cut short
// never leaves notes under slots whose contacts are gone: a stale notes
// file would come back with the next contact entered there. The group's
// contacts are kept first, so that the clear can be undone.
void clearGroup(const QString &folder, int group);

// Deletes every file of a group, the group file last.
void deleteGroupFiles(const QString &folder, int group);
