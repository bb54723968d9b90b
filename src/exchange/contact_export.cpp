#include "exchange/contact_export.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

ExportResult exportContacts(const QString &folder, const std::vector<int> &groups, VCardVersion version) {
  std::vector<int> wanted = groups;
  if (wanted.empty())
    for (int g = 0; g < kGroupCount; ++g) wanted.push_back(g);
  const QByteArray names = readDataFileIfPresent(groupNamesPath(folder)).value_or(QByteArray());
  ExportResult result;
  for (const int g : wanted) {
    const std::optional<QByteArray> file = readDataFileIfPresent(groupFilePath(folder, g));
    if (!file) continue;
    QString groupName;
    if (qsizetype(g + 1) * GroupNameRecord::kSize <= names.size())
      groupName = ansi::trimRight(
          GroupNameRecord::decode(names.mid(qsizetype(g) * GroupNameRecord::kSize, GroupNameRecord::kSize)).name);
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const qsizetype at = qsizetype(s) * ContactRecord::kSize;
      if (at + ContactRecord::kSize > file->size()) break;
      ExportedSlot slot;
      slot.record = ContactRecord::decode(file->mid(at, ContactRecord::kSize));
      if (isEmptySlot(slot.record)) continue;
      slot.group = g;
      slot.slot = s;
      slot.groupName = groupName;
      slot.notes = readDataFileIfPresent(notesFilePath(folder, g, s));
      result.bytes += writeVCard(slot, version);
      ++result.contacts;
    }
  }
  return result;
}
