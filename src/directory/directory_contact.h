#pragma once
// A person of the office directory made into a contact of the user's own:
// the name, the first number and the email as the contact's, each further
// number as an additional entry, and the organisation, the title and the
// numbers beyond the entries as the contact's left-over card lines (shown
// and exported as every imported contact's are). Text a record field cannot
// hold (beyond Windows-1252) is written as near as it goes: accents dropped
// where the letter alone fits, else "?".

#include "directory/directory_person.h"
#include "exchange/left_overs.h"
#include "store/records.h"

#include <QString>

#include <optional>

ContactRecord contactRecordOf(const DirectoryPerson &person);
leftovers::LeftOvers leftOversOf(const DirectoryPerson &person);

// `text` as a record field can hold it.
QString fieldTextOf(const QString &text);

// Writes `person` into the first empty slot of `group` in the data set in
// `folder`, under the data set's lock; the slot, or nothing when the group
// has none free. Failures throw DataFileError.
std::optional<int> copyIntoGroup(const QString &folder, int group, const DirectoryPerson &person);
