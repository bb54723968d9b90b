#pragma once
// A column header and the group name record behind it. A header keeps no
// stored name, only what it shows; a click on it stores what it shows.

#include "store/column_loader.h"
#include "store/records.h"

// The record a click on a header writes: the shown caption padded to a
// field, the shown style and the shown colour. So a blank name comes back as
// "Untitled Group", a padded name loses its spaces and a colour off the
// palette is stored as the magenta the header shows.
GroupNameRecord headerRecord(const HeaderView &shown);

// The header after the name editor has closed: the name without leading and
// trailing spaces (possibly empty), the colour as it is, bold and italic for
// any field that is not 0.
HeaderView headerAfterEdit(const GroupNameRecord &record);

enum class HeaderWrite { Written, ChangedOnDisk };

// Writes `edited` as group `group`'s name record only while the record on
// disk still shows as `shown` (another copy may have renamed the group since
// the header was drawn), under the data set's exclusive lock.
HeaderWrite writeShownGroupName(const QString &folder, int group, const HeaderView &shown,
                                const GroupNameRecord &edited);
