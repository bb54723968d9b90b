/*
 * Decides whether saving the contact editor drops anything of the loaded contact, by comparing
 * each additional row of the loaded record with the one being saved.
 */
#include "recovery/editor_losses.h"

#include <algorithm>

namespace recovery {

std::optional<KeptWhy> lossOnSave(const ContactRecord &loaded, const ContactRecord &saving, bool nameEmptied,
                                  const ContactEntry &clipboard) {
  // A contact without a shown name is new, so it has nothing to lose.
  if (shownContactName(loaded).isEmpty()) return std::nullopt;
  if (nameEmptied) return KeptWhy::EditorEmptied;
  std::optional<KeptWhy> loss;
  for (int k = 0; k < ContactRecord::kExtraCount; ++k) {
    const ContactEntry &was = loaded.extra[k];
    if (ansi::trimRight(was.name.toString()).isEmpty()) continue;
    if (!ansi::trimRight(saving.extra[k].name.toString()).isEmpty()) continue;                    // changed, not gone
    if (std::find(saving.extra.begin(), saving.extra.end(), was) != saving.extra.end()) continue; // moved
    // A cut entry wins over any deleted one, even one found in an earlier row.
    if (was == clipboard) return KeptWhy::EntryCut;
    loss = KeptWhy::EntryDeleted;
  }
  return loss;
}

} // namespace recovery
