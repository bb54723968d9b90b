#include "mainwindow/name_search.h"

#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/records.h"

#include <array>

namespace {

constexpr int kLastSlot = kSlotsPerGroup - 1;

const std::array<QChar, 256> &lowerTable() {
  static const std::array<QChar, 256> table = [] {
    std::array<QChar, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = ansi::decode(QByteArray(1, char(b))).toLower().at(0);
    return t;
  }();
  return table;
}

} // namespace

QChar loweredStoredByte(unsigned char byte) { return lowerTable()[byte]; }

bool isBlankSearchText(const QString &text) { return text.trimmed().isEmpty(); }

bool nameMatches(const QString &storedName, const QString &loweredText) {
  return storedName.toLower().contains(loweredText);
}

int scanGroup(const QString &folder, int group, int fromSlot, const QString &loweredText) {
  if (fromSlot < 0) fromSlot = 0;
  if (fromSlot > kLastSlot) return -1;
  const QByteArray bytes = [&] {
    const std::optional<DataFile> file = openDataFileForReading(groupFilePath(folder, group));
    if (!file) return QByteArray();
    return file->read(qint64(fromSlot) * ContactRecord::kSize,
                      qint64(kSlotsPerGroup - fromSlot) * ContactRecord::kSize);
  }();
  if (bytes.isEmpty()) return -1;
  // One buffer for every name: the scan of a group allocates nothing more.
  const std::array<QChar, 256> &lower = lowerTable();
  QString name(ansi::kFieldWidth, QChar(0));
  QChar *out = name.data();
  for (int j = fromSlot; j <= kLastSlot; ++j) {
    const qsizetype start = qsizetype(j - fromSlot) * ContactRecord::kSize + contactfield::kMainName;
    for (int k = 0; k < ansi::kFieldWidth; ++k)
      out[k] = start + k < bytes.size() ? lower[static_cast<unsigned char>(bytes[start + k])] : lower[0];
    if (name.contains(loweredText)) return j;
  }
  return -1;
}

void startSearch(SearchState &state, int column3Group) {
  state.active = 1;
  state.savedGroup = std::int16_t(column3Group);
  state.nextSlot = 0;
  state.nextGroup = 0;
  state.phase = 1;
  state.pass = 0;
  state.column3Stale = 0;
}

SearchKey searchKeyUp(SearchState &state, int key) {
  constexpr int kF1 = 112, kSpace = 32, kEscape = 27, kEnter = 13;
  if (key == kF1) return SearchKey::Help;
  if (key == kSpace && state.active == 0) return SearchKey::Open;
  if (state.active != 1) return SearchKey::None;
  if (key == kEscape) return SearchKey::Cancel;
  if (key != kEnter) return SearchKey::None;
  if (state.skipEnter == 1) {
    state.skipEnter = 0;
    return SearchKey::Skipped;
  }
  return SearchKey::findNext;
}

namespace {

// The scan of one group for the walk: a group whose file cannot be read is
// passed over (the host is told in the first pass, the notes pass meets the
// same files again), so that one planted entry does not end the search.
std::optional<FieldFound> scanOrSkip(const FieldSearch &search, const QString &folder, int group, int fromSlot,
                                     SearchHost &host, bool tell) {
  try {
    return search.scan(folder, group, fromSlot);
  } catch (const DataFileError &e) {
    if (tell) host.announceSkipped(e.path, dataFileRefusalText(e.error));
    return std::nullopt;
  }
}

// One pass of the walk over every group from where the state stands.
bool walkPass(SearchState &state, const QString &folder, const FieldSearch &search, SearchHost &host) {
  // A match in the last slot sends the next Enter on to the next column.
  auto found = [&](int column, const FieldFound &match, int phase) {
    host.showMatch(column, match.slot);
    host.tellFoundField(match);
    state.phase = std::int16_t(match.slot == kLastSlot ? phase + 1 : phase);
    state.nextSlot = std::int16_t(match.slot == kLastSlot ? 0 : match.slot + 1);
  };
  for (int column = 1; column <= 3; ++column) {
    if (state.phase > column) continue;
    const std::optional<FieldFound> match =
        scanOrSkip(search, folder, host.columnGroup(column), state.nextSlot, host, state.pass == 0);
    if (match) {
      if (column == 3 && state.column3Stale) {
        host.loadColumns();
        state.column3Stale = 0;
      }
      found(column, *match, column);
      return true;
    }
    state.nextSlot = 0;
  }

  // The groups no column shows. Column 3 is refilled only for the group
  // that holds a match: nothing is painted inside one key event, so loading
  // every group passed would only cost time.
  for (int group = state.nextGroup; group < kGroupCount; ++group) {
    if (group == state.savedGroup || group == host.columnGroup(1) || group == host.columnGroup(2)) continue;
    const std::optional<FieldFound> match = scanOrSkip(search, folder, group, state.nextSlot, host, state.pass == 0);
    state.nextSlot = 0;
    if (!match) continue;
    host.setColumn3Group(group);
    host.loadColumns();
    state.column3Stale = 0;
    found(3, *match, 4);
    state.phase = 4;
    state.nextGroup = std::int16_t(match->slot == kLastSlot ? group + 1 : group);
    return true;
  }
  return false;
}

SearchedField passField(SearchKind kind, int pass) {
  switch (kind) {
  case SearchKind::Numbers: return SearchedField::Number;
  case SearchKind::Emails: return SearchedField::Email;
  case SearchKind::NamesThenNotes: break;
  }
  return pass == 0 ? SearchedField::Name : SearchedField::Notes;
}

} // namespace

FindOutcome findNext(SearchState &state, const QString &folder, const QString &text, SearchHost &host,
                     const std::function<NumberReading()> &numbers) {
  if (isBlankSearchText(text)) return FindOutcome::Ignored;
  const SearchKind kind = searchKind(text);
  const int passes = kind == SearchKind::NamesThenNotes ? 2 : 1;
  const NumberReading reading = kind == SearchKind::Numbers && numbers ? numbers() : NumberReading{};

  while (state.pass < passes) {
    const FieldSearch search(text, passField(kind, state.pass), reading);
    if (walkPass(state, folder, search, host)) return FindOutcome::Found;
    // The next pass starts over from column 1, with column 3's own group,
    // which is refilled when a match there is shown or the pass ends.
    ++state.pass;
    state.phase = 1;
    state.nextSlot = 0;
    state.nextGroup = 0;
    if (state.pass < passes && host.columnGroup(3) != state.savedGroup) {
      host.setColumn3Group(state.savedGroup);
      state.column3Stale = 1;
    }
  }

  state.nextGroup = 0;
  state.skipEnter = 1;
  host.announceEnd();
  state.phase = 1;
  state.nextSlot = 0;
  state.nextGroup = 0;
  state.pass = 0;
  state.column3Stale = 0;
  host.setColumn3Group(state.savedGroup);
  host.loadColumns();
  return FindOutcome::Complete;
}
