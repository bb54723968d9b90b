#pragma once
// What a save of the contact editor would lose of the contact it loaded,
// so that the contact as loaded is kept before the save writes over it.

#include "recovery/kept_action.h"
#include "store/records.h"

#include <optional>

namespace recovery {

// EditorEmptied when the user took the name of a named contact away (the
// save stores "Untitled"); EntryCut when an additional entry that was cut
// into the clipboard is nowhere in the record any more (cut, never pasted);
// nothing otherwise. A new contact loses nothing.
std::optional<KeptWhy> lossOnSave(const ContactRecord &loaded, const ContactRecord &saving, bool nameEmptied,
                                  const ContactEntry &clipboard);

} // namespace recovery
