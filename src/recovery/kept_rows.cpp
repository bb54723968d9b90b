/*
 * Turns kept steps into one display row per kept contact, in the order the steps and their
 * contacts come, and filters those rows by a search of space-separated words. Each row keeps its
 * step id and contact number so a caller can find the kept contact again.
 */
#include "recovery/kept_rows.h"

#include "store/ansi_text.h"
#include "store/records.h"
#include <QCoreApplication>

namespace recovery {

std::vector<KeptRow> keptRows(const std::vector<KeptAction> &steps) {
  std::vector<KeptRow> rows;
  for (const KeptAction &step : steps) {
    for (const KeptContact &c : step.contacts) {
      const ContactRecord record = ContactRecord::decode(c.record);
      const QString groupName = ansi::shownText(GroupNameRecord::decode(c.groupName).name).trimmed();
      KeptRow row;
      row.id = step.id;
      row.number = c.number;
      row.time = step.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
      // A group with no shown name gets a one-based label: group index 2 shows as "Group 3".
      row.group =
          groupName.isEmpty() ? QCoreApplication::translate("KeptRows", "Group %1").arg(c.group + 1) : groupName;
      row.name = shownContactName(record);
      row.phone = ansi::trimRight(record.main.number.toString()).trimmed();
      row.why = whyText(step.why);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

bool rowMatches(const KeptRow &row, const QString &search) {
  // Joining with newlines stops a word from matching across two fields, such as the end of a name
  // and the start of a number, since a word split on spaces never holds a newline.
  const QString haystack = QStringList{row.name, row.phone, row.group, row.time}.join(QChar('\n'));
  // An empty or all-space search gives no words, so every row matches.
  const QStringList words = search.split(QChar(' '), Qt::SkipEmptyParts);
  for (const QString &word : words)
    if (!haystack.contains(word, Qt::CaseInsensitive)) return false;
  return true;
}

} // namespace recovery
