/*
 * Counts a group's contacts by decoding each whole record in the group's own span and testing
 * whether any of its 26 entries holds a name, number or email with a character other than a space
 * or character 0. The file is opened for reading only, so a missing file counts as no contacts.
 */
#include "store/group_contents.h"

#include "store/data_file.h"
#include "store/group_files.h"

#include <algorithm>
#include <optional>

namespace {

bool hasText(const QString &field) {
  return std::any_of(field.begin(), field.end(), [](QChar c) { return c != QLatin1Char(' ') && c != QChar(0); });
}

bool holdsText(const ContactEntry &e) { return hasText(e.name) || hasText(e.number) || hasText(e.email); }

} // namespace

bool holdsText(const ContactRecord &r) {
  return holdsText(r.main) ||
         std::any_of(r.extra.begin(), r.extra.end(), [](const ContactEntry &e) { return holdsText(e); });
}

int contactsInGroupFile(const QString &folder, int group) {
  const std::optional<DataFile> file = openDataFileForReading(groupFilePath(folder, group));
  if (!file) return 0;
  // Another member may have made the file longer: only the group's own
  // records count.
  const QByteArray bytes = file->read(0, kGroupFileSize);
  int count = 0;
  // Only whole records count: a file of 10000 bytes gives two passes, and its last 432 bytes are
  // skipped.
  for (qsizetype at = 0; at + ContactRecord::kSize <= bytes.size(); at += ContactRecord::kSize)
    if (holdsText(ContactRecord::decode(bytes.mid(at, ContactRecord::kSize)))) ++count;
  return count;
}
