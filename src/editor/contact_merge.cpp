#include "editor/contact_merge.h"

namespace {

// One field of three versions: the user's change wins where the disk kept
// the loaded value, the disk's where the user kept it. `same` says whether
// two values count as one (a colour the editor shows as white is white).
template <typename T, typename Same>
bool mergeField(const T &loaded, const T &mine, const T &onDisk, T &out, Same same) {
  const bool userChanged = !same(mine, loaded);
  const bool diskChanged = !same(onDisk, loaded);
  if (userChanged && diskChanged && !same(mine, onDisk)) return false;
  out = userChanged ? mine : onDisk;
  return true;
}

bool mergeEntry(const ContactEntry &loaded, const ContactEntry &mine, const ContactEntry &onDisk, ContactEntry &out,
                bool shownColour) {
  const auto equal = [](const auto &a, const auto &b) { return a == b; };
  const auto colourEqual = [shownColour](Colour a, Colour b) {
    return shownColour ? shownContactColour(a) == shownContactColour(b) : a == b;
  };
  // The editor shows a colour outside the palette as white: keeping it
  // white is no change of the user's.
  if (!mergeField(loaded.colour, mine.colour, onDisk.colour, out.colour, colourEqual)) return false;
  return mergeField(loaded.name, mine.name, onDisk.name, out.name, equal) &&
         mergeField(loaded.number, mine.number, onDisk.number, out.number, equal) &&
         mergeField(loaded.email, mine.email, onDisk.email, out.email, equal);
}

} // namespace

std::optional<ContactRecord> mergeContact(const ContactRecord &loaded, const ContactRecord &mine,
                                          const ContactRecord &onDisk) {
  if (onDisk == loaded) return mine;
  ContactRecord out = mine;
  if (!mergeEntry(loaded.main, mine.main, onDisk.main, out.main, true)) return std::nullopt;
  for (int k = 0; k < ContactRecord::kExtraCount; ++k)
    if (!mergeEntry(loaded.extra[k], mine.extra[k], onDisk.extra[k], out.extra[k], false)) return std::nullopt;
  return out;
}
