#include "recovery/editor_losses.h"

#include <algorithm>

namespace recovery {

std::optional<KeptWhy> lossOnSave(const ContactRecord &loaded, const ContactRecord &saving, bool nameEmptied,
                                  const ContactEntry &clipboard) {
  if (shownContactName(loaded).isEmpty()) return std::nullopt;
  if (nameEmptied) return KeptWhy::EditorEmptied;
  if (ansi::trimRight(clipboard.name.toString()).isEmpty()) return std::nullopt;
  const auto holds = [&](const ContactRecord &r) {
    return std::find(r.extra.begin(), r.extra.end(), clipboard) != r.extra.end();
  };
  if (holds(loaded) && !holds(saving)) return KeptWhy::EntryCut;
  return std::nullopt;
}

} // namespace recovery
