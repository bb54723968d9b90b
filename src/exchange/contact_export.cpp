#include "exchange/contact_export.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"

#include <QFile>
#include <QSet>

#include <dirent.h>

namespace {

// The names in `folder`, read once: most slots have no notes file, and
// asking for each absent one costs a failed open apiece.
QSet<QByteArray> namesIn(const QString &folder) {
  QSet<QByteArray> names;
  DIR *dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  while (const dirent *entry = ::readdir(dir)) names.insert(QByteArray(entry->d_name));
  ::closedir(dir);
  return names;
}

} // namespace

ExportResult exportContacts(const QString &folder, const std::vector<int> &groups, VCardVersion version) {
  std::vector<int> wanted = groups;
  if (wanted.empty())
    for (int g = 0; g < kGroupCount; ++g) wanted.push_back(g);
  const QByteArray names = readDataFileIfPresent(groupNamesPath(folder)).value_or(QByteArray());
  const QSet<QByteArray> present = namesIn(folder);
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
      const QString notesPath = notesFilePath(folder, g, s);
      // Present or not, the file is read (or found absent) by the one rule
      // for data files; the listing only spares the opens of absent ones.
      if (present.contains(QFile::encodeName(notesPath.mid(folder.size()))) || present.isEmpty())
        slot.notes = readDataFileIfPresent(notesPath);
      result.bytes += writeVCard(slot, version);
      ++result.contacts;
    }
  }
  return result;
}
