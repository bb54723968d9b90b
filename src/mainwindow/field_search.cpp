#include "mainwindow/field_search.h"

#include "exchange/left_overs.h"
#include "store/slot_files.h"

#include "mainwindow/name_search.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_files.h"
#include "store/records.h"

#include <array>
#include <string_view>

namespace {

// Each stored byte lower-cased as names are, kept a byte of Windows-1252:
// a byte whose lower case is no such byte stays as it is.
const std::array<unsigned char, 256> &lowerBytes() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const QString lowered(loweredStoredByte(static_cast<unsigned char>(b)));
      const QByteArray back = ansi::encode(lowered);
      t[b] = ansi::canEncode(lowered) && back.size() == 1 ? static_cast<unsigned char>(back[0])
                                                          : static_cast<unsigned char>(b);
    }
    return t;
  }();
  return table;
}

// Whether `bytes`, lower-cased, hold `needle` (lower-cased bytes) anywhere:
// compared byte by byte without decoding, as every field and notes file of
// a data set pass through here in one answer.
bool holdsLowered(const char *bytes, qsizetype size, const QByteArray &needle) {
  const qsizetype n = needle.size();
  if (n == 0) return true;
  const std::array<unsigned char, 256> &lower = lowerBytes();
  const auto first = static_cast<unsigned char>(needle[0]);
  for (qsizetype i = 0; i + n <= size; ++i) {
    if (lower[static_cast<unsigned char>(bytes[i])] != first) continue;
    qsizetype k = 1;
    while (k < n && lower[static_cast<unsigned char>(bytes[i + k])] == static_cast<unsigned char>(needle[k])) ++k;
    if (k == n) return true;
  }
  return false;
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

// Whether the notes of a slot hold `needle`. Read only: a slot without a
// notes file is not given one, and notes too large to be ours, or anything
// but a regular file, are passed over.
bool notesFileHolds(const QString &path, const QByteArray &needle) {
  try {
    const std::optional<DataFile> file = openDataFileForReading(path);
    if (!file || file->length() > kLargestDataFile) return false;
    const QByteArray bytes = file->read(0, file->length());
    return holdsLowered(bytes.constData(), bytes.size(), needle);
  } catch (const DataFileError &) {
    return false;
  }
}

// Whether the organisation the contact came with holds `lowered`. Read
// only, by the same rule as the notes.
bool organisationHolds(const QString &folder, int group, int slot, const QString &lowered) {
  try {
    const std::optional<QByteArray> kept = readSideFile(folder, group, slot, SideFile::LeftOvers);
    return kept && leftovers::freeValue(leftovers::decode(*kept), "ORG").toLower().contains(lowered);
  } catch (const DataFileError &) {
    return false;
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
  // A text Windows-1252 cannot hold is in no stored byte.
  encodable_ = ansi::canEncode(lowered_);
  if (encodable_) needle_ = ansi::encode(lowered_);
  if (field == SearchedField::Number) number_.emplace(text.toStdString(), numbers.country, numbers.rule);
}

FieldSearch::~FieldSearch() = default;

std::optional<int> FieldSearch::entryHolding(const char *record) const {
  for (int entry = 0; entry < contactfield::kEntries; ++entry) {
    if (field_ == SearchedField::Number) {
      if (number_->matches(std::string_view(record + contactfield::number(entry), ansi::kFieldWidth))) return entry;
    } else if (encodable_ && holdsLowered(record + contactfield::email(entry), ansi::kFieldWidth, needle_)) {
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
  // The organisation is searched with the notes: both are what the contact
  // says beyond its name, numbers and addresses.
  return (encodable_ && notesFileHolds(notesFilePath(folder, group, slot), needle_)) ||
         organisationHolds(folder, group, slot, lowered_);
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
