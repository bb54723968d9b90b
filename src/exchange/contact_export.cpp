#include "exchange/contact_export.h"

#include "exchange/vcard_bytes.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QFile>
#include <QUuid>

#include <array>
#include <bitset>
#include <charconv>
#include <string_view>

#include <dirent.h>

namespace {

// The slots whose notes file is in the folder, from one listing of it:
// most slots have none, and asking for each absent one costs a failed open
// apiece. When the folder cannot be listed every slot may have one.
class NotesFiles {
public:
  explicit NotesFiles(const QString &folder) {
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return;
    listed_ = true;
    while (const dirent *entry = ::readdir(dir)) markIfNotes(entry->d_name);
    ::closedir(dir);
  }

  bool mayHave(int group, int slot) const {
    if (!listed_ || group < 0 || group >= kGroupCount || slot < 0 || slot >= kSlotsPerGroup) return true;
    return present_[std::size_t(group) * kSlotsPerGroup + std::size_t(slot)];
  }

private:
  // Only a name notesFilePath makes: "Group" N "." S, both written as
  // numbers are written (no sign, no leading zero).
  void markIfNotes(std::string_view name) {
    if (!name.starts_with("Group")) return;
    name.remove_prefix(5);
    int group = 0, slot = 0;
    if (!takeNumber(name, group) || !name.starts_with('.')) return;
    name.remove_prefix(1);
    if (!takeNumber(name, slot) || !name.empty()) return;
    if (group < kGroupCount && slot < kSlotsPerGroup)
      present_[std::size_t(group) * kSlotsPerGroup + std::size_t(slot)] = true;
  }
  static bool takeNumber(std::string_view &text, int &n) {
    if (text.empty() || text[0] < '0' || text[0] > '9' || (text[0] == '0' && text.size() > 1 && text[1] >= '0' &&
                                                           text[1] <= '9'))
      return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc()) return false;
    text.remove_prefix(std::size_t(end - text.data()));
    return true;
  }

  bool listed_ = false;
  std::bitset<std::size_t(kGroupCount) * kSlotsPerGroup> present_;
};

} // namespace

QString madeUid(int group, int slot, QByteArrayView storedName) {
  static const QUuid kNamespace(QStringLiteral("{6f1c2a4e-3b9d-5e71-a0c8-7d2e94b1f365}"));
  const QByteArray seed = QByteArray::number(group) + '.' + QByteArray::number(slot) + ':' + storedName.toByteArray();
  return QUuid::createUuidV5(kNamespace, seed).toString(QUuid::WithoutBraces);
}

ExportResult exportContacts(const QString &folder, const std::vector<int> &groups, VCardVersion version,
                            const SlotUids &uids) {
  std::vector<int> wanted = groups;
  if (wanted.empty())
    for (int g = 0; g < kGroupCount; ++g) wanted.push_back(g);
  const QByteArray names = readDataFileIfPresent(groupNamesPath(folder)).value_or(QByteArray());
  const NotesFiles notesFiles(folder);
  ExportResult result;
  for (const int g : wanted) {
    const std::optional<QByteArray> file = readDataFileIfPresent(groupFilePath(folder, g));
    if (!file) continue;
    QByteArrayView groupName;
    if (g >= 0 && qsizetype(g + 1) * GroupNameRecord::kSize <= names.size()) {
      const char *name = names.constData() + qsizetype(g) * GroupNameRecord::kSize;
      groupName = QByteArrayView(name, vcard::unpaddedFieldSize(name));
    }
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const qsizetype at = qsizetype(s) * ContactRecord::kSize;
      if (at + ContactRecord::kSize > file->size()) break;
      const char *record = file->constData() + at;
      if (ansi::isBlankField(record + ContactRecord::kMainNameAt)) continue; // an empty slot
      // Present or not, the file is read (or found absent) by the one rule
      // for data files; the listing only spares the opens of absent ones.
      std::optional<QByteArray> notes;
      if (notesFiles.mayHave(g, s)) notes = readDataFileIfPresent(notesFilePath(folder, g, s));
      const char *name = record + ContactRecord::kMainNameAt;
      const auto kept = uids.find({g, s});
      const QByteArray uid = (kept != uids.end() ? kept->second
                                                 : madeUid(g, s, QByteArrayView(name, vcard::unpaddedFieldSize(name))))
                                 .toUtf8();
      appendVCard(result.bytes, {g, s, record, notes ? &*notes : nullptr, groupName, uid}, version);
      ++result.contacts;
    }
  }
  return result;
}
