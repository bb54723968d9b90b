/*
 * Writes the contacts of the chosen groups as vCards, or of every group when none are chosen. It
 * reads the group names file once, then each group file, skipping missing files and blank slots.
 * Notes and left-over side files are read only where the notes listing says they may exist. Each
 * card's UID is the one kept for its slot, or else one made from group, slot and stored name.
 */
#include "exchange/contact_export.h"

#include "exchange/vcard_bytes.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_files.h"
#include "store/slot_files.h"

#include <QFile>
#include <QUuid>

// A name-based UUID: the same group, slot and stored name always give the same UID. For group 2,
// slot 5 the seed is "2.5:" followed by the name's bytes.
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
  // Without a names file the array is empty, and every group goes out unnamed.
  const QByteArray names = readRecordFileIfPresent(groupNamesPath(folder), kGroupNamesFileSize).value_or(QByteArray());
  const NotesFiles notesFiles(folder);
  ExportResult result;
  for (const int g : wanted) {
    const std::optional<QByteArray> file = readRecordFileIfPresent(groupFilePath(folder, g), kGroupFileSize);
    if (!file) continue;
    QByteArrayView groupName;
    // A group's name is used only when its whole record lies inside the file: group 3 needs four
    // name records.
    if (g >= 0 && qsizetype(g + 1) * GroupNameRecord::kSize <= names.size()) {
      const char *name = names.constData() + qsizetype(g) * GroupNameRecord::kSize;
      groupName = QByteArrayView(name, vcard::unpaddedFieldSize(name));
    }
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const qsizetype at = qsizetype(s) * ContactRecord::kSize;
      // A group file cut short ends at its last whole record.
      if (at + ContactRecord::kSize > file->size()) break;
      const char *record = file->constData() + at;
      if (ansi::isBlankField(record + ContactRecord::kMainNameAt)) continue; // an empty slot
      // Present or not, the file is read (or found absent) by the one rule
      // for data files; the listing only spares the opens of absent ones.
      std::optional<QByteArray> notes, leftOvers;
      if (notesFiles.mayHave(g, s)) {
        notes = readSideFile(folder, g, s, SideFile::Notes);
        leftOvers = readSideFile(folder, g, s, SideFile::LeftOvers);
      }
      const char *name = record + ContactRecord::kMainNameAt;
      // A UID kept for this exact group and slot wins over a made one.
      const auto kept = uids.find({g, s});
      const QByteArray uid =
          (kept != uids.end() ? kept->second : madeUid(g, s, QByteArrayView(name, vcard::unpaddedFieldSize(name))))
              .toUtf8();
      // The side files go in as null when they are absent or were not read.
      appendVCard(result.bytes,
                  {g, s, record, notes ? &*notes : nullptr, groupName, uid, leftOvers ? &*leftOvers : nullptr},
                  version);
      ++result.contacts;
    }
  }
  return result;
}
