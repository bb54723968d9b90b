#pragma once
// The rows of the "Recently deleted…" window: one per kept contact, newest
// step first, and the search over them.

#include "recovery/kept_action.h"

#include <QString>

#include <vector>

namespace recovery {

struct KeptRow {
  QString id;     // the step
  int number = 0; // the contact within the step
  QString time;   // local time, "yyyy-MM-dd HH:mm"
  QString group;  // the group's name, or "Group N" for a group without one
  QString name;
  QString phone;
  QString why;
};

std::vector<KeptRow> keptRows(const std::vector<KeptAction> &steps);

// True when every word of `search` is found, in any case, in the row's
// name, number, group or time.
bool rowMatches(const KeptRow &row, const QString &search);

} // namespace recovery
