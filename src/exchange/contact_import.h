#pragma once
// Puts contacts read from a file into the data set in use: into empty slots
// only, never over a filled one, each group file and notes file replaced
// whole, so that a kill at any instant leaves every file old or new and a
// contact at most once (a second run skips what the first one wrote as
// duplicates).

#include "exchange/fit_record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct ImportReport {
  int imported = 0;
  std::vector<int> groups;      // the groups written into, in the order filled
  int duplicates = 0;           // name and number already in the data set or the file
  std::vector<int> brokenLines; // cards or rows that could not be read
  int noRoom = 0;               // no empty slot was left for them
  int leftOver = 0;             // past the first 3,000 different contacts of the file
  QStringList changed;          // "Name: what was changed to fit"
  QStringList unusedColumns;    // a CSV file's columns no field was taken from
  QStringList keptBeside;       // what the contacts keep beside their records: "photo", "birthday"
  QStringList notKept;          // "Name: not kept: address, birthday"
  bool cancelled = false;
};

// Called with how many contacts are written out of how many; false stops
// the import before the next group, leaving everything written whole.
using ImportProgress = std::function<bool(int done, int total)>;

// `firstGroup`: the group the user chose; the contacts fill its empty slots
// in file order, then those of the groups after it. Without a choice a
// contact exported by this program goes back to its own group and slot when
// that slot is empty, and the others start at group 0.
// Failures to read or write a file throw DataFileError; what was written
// before stays whole.
ImportReport importContacts(const QString &folder, const std::vector<FittedContact> &contacts,
                            std::optional<int> firstGroup, const ImportProgress &progress = {});
