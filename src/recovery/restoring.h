#pragma once
// Putting kept contacts back. A contact goes back into its own slot while
// that slot still holds what the step left there (nothing, for a delete),
// else into the next empty slot of its group; when its group is full it
// stays kept and the user is told. A contact the step changed in place (a
// global change) that was changed again since stays as it is now, and the
// kept one stays kept: the user is told.

#include "recovery/keeping.h"

#include <QString>

#include <optional>
#include <vector>

namespace recovery {

struct RestoredContact {
  QString name;
  int group = 0;
  int fromSlot = 0;
  std::optional<int> toSlot; // nothing: no room in its group, or changed since
  bool changedSince = false; // the step left it changed in its slot, and it changed again since
};

// Puts back the contacts `numbers` of step `id` (all of them when empty),
// under the data set's exclusive lock. Each contact is written back (side files
// first, then its record) before it leaves the step, so a kill leaves it in
// the step, in the slot or in both. A group left without a name takes the
// kept name again. Contacts another copy restored already are passed over.
// Failures throw DataFileError; what was put back before stays.
std::vector<RestoredContact> restoreKept(const QString &dataFolder, const QString &id,
                                         const std::vector<int> &numbers = {}, const KeepSteps &between = {});

// What the user is told: one line per contact, where it went.
QString restoredText(const QString &dataFolder, const std::vector<RestoredContact> &restored);

// True when every contact went back into its own slot.
bool allInPlace(const std::vector<RestoredContact> &restored);

} // namespace recovery
