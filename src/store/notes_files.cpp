#include "store/notes_files.h"

#include <QFile>

#include <charconv>

#include <dirent.h>

namespace {

bool takeNumber(std::string_view &text, int &n) {
  if (text.empty() || text[0] < '0' || text[0] > '9' ||
      (text[0] == '0' && text.size() > 1 && text[1] >= '0' && text[1] <= '9'))
    return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc()) return false;
  text.remove_prefix(std::size_t(end - text.data()));
  return true;
}

} // namespace

NotesFiles::NotesFiles(const QString &folder) {
  DIR *dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return;
  listed_ = true;
  while (const dirent *entry = ::readdir(dir)) markIfNotes(entry->d_name);
  ::closedir(dir);
}

// Only a name notesFilePath or leftOversFilePath makes: "Group" N "." S,
// both written as numbers are written (no sign, no leading zero), and
// ".vcf" after it for the left-overs.
void NotesFiles::markIfNotes(std::string_view name) {
  if (!name.starts_with("Group")) return;
  name.remove_prefix(5);
  int group = 0, slot = 0;
  if (!takeNumber(name, group) || !name.starts_with('.')) return;
  name.remove_prefix(1);
  if (!takeNumber(name, slot) || !(name.empty() || name == ".vcf")) return;
  if (group < kGroupCount && slot < kSlotsPerGroup)
    present_[std::size_t(group) * kSlotsPerGroup + std::size_t(slot)] = true;
}
