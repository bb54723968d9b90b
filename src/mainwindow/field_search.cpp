#include "mainwindow/field_search.h"

#include "mainwindow/name_search.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_files.h"
#include "store/records.h"

#include <string_view>

namespace {

// The field at `offset` of a record, lower-cased byte by byte as names are.
QString loweredField(const char *record, qsizetype offset) {
  QString text(ansi::kFieldWidth, QChar(0));
  QChar *out = text.data();
  for (int k = 0; k < ansi::kFieldWidth; ++k)
    out[k] = loweredStoredByte(static_cast<unsigned char>(record[offset + k]));
  return text;
}

// As the columns show it: up to a character 0, not only spaces.
bool showsName(const char *record) {
  for (int k = 0; k < ansi::kFieldWidth; ++k) {
    const char c = record[contactfield::kMainName + k];
    if (c == '\0') return false;
    if (c != ' ') return true;
  }
  return false;
}

// The notes of a slot, lower-cased; empty when it has none. Read only: a
// slot without a notes file is not given one, and notes too large to be
// ours, or anything but a regular file, are passed over.
QString loweredNotes(const QString &path) {
  try {
    const std::optional<DataFile> file = openDataFileForReading(path);
    if (!file || file->length() > kLargestDataFile) return {};
    return ansi::decode(file->read(0, file->length())).toLower();
  } catch (const DataFileError &) {
    return {};
  }
}

} // namespace

SearchKind searchKind(const QString &text) {
  if (text.contains(QLatin1Char('@'))) return SearchKind::Emails;
  if (isNumberSearchText(text.toStdString())) return SearchKind::Numbers;
  return SearchKind::NamesThenNotes;
}

FieldSearch::FieldSearch(const QString &text, SearchedField field, const NumberReading &numbers)
    : field_(field), lowered_(text.toLower()) {
  if (field == SearchedField::Number) number_.emplace(text.toStdString(), numbers.country, numbers.rule);
}

FieldSearch::~FieldSearch() = default;

std::optional<int> FieldSearch::entryHolding(const char *record) const {
  for (int entry = 0; entry < contactfield::kEntries; ++entry) {
    if (field_ == SearchedField::Number) {
      if (number_->matches(std::string_view(record + contactfield::number(entry), ansi::kFieldWidth))) return entry;
    } else if (loweredField(record, contactfield::email(entry)).contains(lowered_)) {
      return entry;
    }
  }
  return std::nullopt;
}

bool FieldSearch::notesHold(const QString &folder, int group, int slot) const {
  if (!notesFiles_ || notesFolder_ != folder) {
    notesFiles_ = std::make_unique<NotesFiles>(folder);
    notesFolder_ = folder;
  }
  if (!notesFiles_->mayHave(group, slot)) return false;
  return loweredNotes(notesFilePath(folder, group, slot)).contains(lowered_);
}

std::optional<FieldFound> FieldSearch::scan(const QString &folder, int group, int fromSlot) const {
  if (field_ == SearchedField::Name) {
    const int slot = scanGroup(folder, group, fromSlot, lowered_);
    if (slot < 0) return std::nullopt;
    return FieldFound{slot, SearchedField::Name, 0};
  }
  if (fromSlot < 0) fromSlot = 0;
  if (fromSlot >= kSlotsPerGroup) return std::nullopt;
  QByteArray bytes = [&] {
    const std::optional<DataFile> file = openDataFileForReading(groupFilePath(folder, group));
    if (!file) return QByteArray();
    return file->read(0, kGroupFileSize);
  }();
  if (bytes.isEmpty()) return std::nullopt;
  padWithBlankRecords(bytes);
  for (int slot = fromSlot; slot < kSlotsPerGroup; ++slot) {
    const char *record = bytes.constData() + qsizetype(slot) * ContactRecord::kSize;
    if (!showsName(record)) continue;
    if (field_ == SearchedField::Notes) {
      if (notesHold(folder, group, slot)) return FieldFound{slot, SearchedField::Notes, 0};
    } else if (const std::optional<int> entry = entryHolding(record)) {
      return FieldFound{slot, field_, *entry};
    }
  }
  return std::nullopt;
}
