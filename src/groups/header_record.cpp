/*
 * Converts between a column header as shown and its group name record, and writes an edited name
 * only while the stored record still looks as the header showed it.
 */
#include "groups/header_record.h"

#include "store/data_set_lock.h"
#include "store/group_files.h"

#include "store/ansi_text.h"

GroupNameRecord headerRecord(const HeaderView &shown) {
  GroupNameRecord r;
  r.name = ansi::padded(shown.caption);
  r.bold = shown.bold ? 1 : 0;
  r.italic = shown.italic ? 1 : 0;
  r.colour = shown.colour;
  return r;
}

HeaderView headerAfterEdit(const GroupNameRecord &record) {
  HeaderView h;
  h.caption = ansi::shownText(record.name).trimmed();
  h.colour = record.colour;
  h.bold = record.bold != 0;
  h.italic = record.italic != 0;
  return h;
}

HeaderWrite writeShownGroupName(const QString &folder, int group, const HeaderView &shown,
                                const GroupNameRecord &edited) {
  DataSetLock lock(folder, LockMode::Exclusive);
  // Compared by the shown view, not by raw bytes, so a record that differs only in padding or in
  // an off-palette colour still counts as unchanged. The lock covers this read and the write after
  // it.
  if (headerViewOf(readGroupName(folder, group)) != shown) return HeaderWrite::ChangedOnDisk;
  writeGroupName(folder, group, edited);
  return HeaderWrite::Written;
}
