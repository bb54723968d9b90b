#pragma once
// The slots whose notes file or other side file (store/slot_files.h) is in
// a data folder, from one listing of it: most slots have none, and asking
// for each absent one costs a failed call apiece. When the folder cannot be
// listed every slot may have one.

#include "store/records.h"

#include <QString>

#include <bitset>
#include <cstddef>
#include <string_view>

class NotesFiles {
public:
  explicit NotesFiles(const QString &folder);

  bool mayHave(int group, int slot) const {
    if (!listed_ || group < 0 || group >= kGroupCount || slot < 0 || slot >= kSlotsPerGroup) return true;
    return present_[std::size_t(group) * kSlotsPerGroup + std::size_t(slot)];
  }

private:
  void markIfNotes(std::string_view name);

  bool listed_ = false;
  std::bitset<std::size_t(kGroupCount) * kSlotsPerGroup> present_;
};
