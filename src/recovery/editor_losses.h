#pragma once
// What a save of the contact editor would lose of the contact it loaded,
// so that the contact as loaded is kept before the save writes over it.

#include "recovery/kept_action.h"
#include "store/records.h"

#include <optional>

namespace recovery {

// EditorEmptied when the user took the name of a named contact away (the
// save stores "Untitled"); when an additional entry's row was emptied and
// the entry is nowhere else in the record, EntryCut if the clipboard holds
// it (cut, never pasted), else EntryDeleted (dropped on the Trash); nothing
// otherwise: an entry changed or moved to another row is not lost. A new
// contact loses nothing.
std::optional<KeptWhy> lossOnSave(const ContactRecord &loaded, const ContactRecord &saving, bool nameEmptied,
                                  const ContactEntry &clipboard);

} // namespace recovery
