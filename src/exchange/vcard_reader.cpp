#include "exchange/vcard_reader.h"

#include "exchange/left_overs.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_names.h"
#include "exchange/vcard_notes.h"
#include "store/ansi_text.h"
#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>

namespace {

using vcard::PropertyLine;

QString textValue(const PropertyLine &line) { return vcard::unescapeText(vcard::decodedValue(line)); }

// The user's word for a property a slot has no field for, which the
// contact keeps beside its record; nothing for one that says nothing to
// the user. The words are translated where they are shown.
std::optional<QString> wordForKept(const QByteArray &name) {
  static const std::map<QByteArray, const char *> kWords = {
      {"ORG", QT_TRANSLATE_NOOP("VcardReader", "organisations")},
      {"TITLE", QT_TRANSLATE_NOOP("VcardReader", "titles")},
      {"ADR", QT_TRANSLATE_NOOP("VcardReader", "addresses")},
      {"BDAY", QT_TRANSLATE_NOOP("VcardReader", "birthdays")},
      {"ANNIVERSARY", QT_TRANSLATE_NOOP("VcardReader", "anniversaries")},
      {"NICKNAME", QT_TRANSLATE_NOOP("VcardReader", "nicknames")},
      {"URL", QT_TRANSLATE_NOOP("VcardReader", "web addresses")},
      {"PHOTO", QT_TRANSLATE_NOOP("VcardReader", "photos")},
      {"LOGO", QT_TRANSLATE_NOOP("VcardReader", "logos")},
      {"ROLE", QT_TRANSLATE_NOOP("VcardReader", "roles")},
      {"IMPP", QT_TRANSLATE_NOOP("VcardReader", "messaging addresses")},
      {"GEO", QT_TRANSLATE_NOOP("VcardReader", "positions")},
      {"TZ", QT_TRANSLATE_NOOP("VcardReader", "time zones")},
      {"GENDER", QT_TRANSLATE_NOOP("VcardReader", "genders")},
      {"LABEL", QT_TRANSLATE_NOOP("VcardReader", "address labels")},
      {"SOUND", QT_TRANSLATE_NOOP("VcardReader", "sounds")},
      {"KEY", QT_TRANSLATE_NOOP("VcardReader", "keys")},
      {"RELATED", QT_TRANSLATE_NOOP("VcardReader", "related people")},
      {"LANG", QT_TRANSLATE_NOOP("VcardReader", "languages")},
      {"X-ANNIVERSARY", QT_TRANSLATE_NOOP("VcardReader", "anniversaries")}};
  if (const auto word = kWords.find(name); word != kWords.end())
    return QCoreApplication::translate("VcardReader", word->second);
  return std::nullopt;
}

// Lower is preferred: PREF=1 of 4.0 first, a 3.0 or 2.1 PREF type next, then the rest.
int preference(const PropertyLine &line) {
  const bool hasPref =
      std::any_of(line.params.begin(), line.params.end(), [](const auto &p) { return p.first == "PREF"; });
  const QByteArrayList pref = hasPref ? line.paramValues("PREF") : QByteArrayList();
  if (!pref.isEmpty()) {
    bool ok = false;
    const int rank = pref.front().toInt(&ok);
    return ok ? std::clamp(rank, 1, 100) : 1;
  }
  return line.hasType("PREF") ? 1 : 101;
}

QString labelOfTypes(const PropertyLine &line, const QString &fallback) {
  static const std::pair<const char *, const char *> kLabels[] = {
      {"CELL", "Mobile"}, {"FAX", "Fax"}, {"PAGER", "Pager"}, {"WORK", "Work"}, {"HOME", "Home"}};
  for (const auto &[type, label] : kLabels)
    if (line.hasType(type)) return QString::fromLatin1(label);
  return fallback;
}

std::optional<Colour> colourValue(QStringView text) {
  bool ok = false;
  const uint value = text.trimmed().toUInt(&ok, 16);
  return ok ? std::optional<Colour>(Colour(value)) : std::nullopt;
}

// The `index`th part of a value of parts between semicolons; empty past
// the last.
QStringView partOf(QStringView text, int index) {
  for (; index > 0; --index) {
    const qsizetype at = text.indexOf(u';');
    if (at < 0) return {};
    text = text.sliced(at + 1);
  }
  const qsizetype end = text.indexOf(u';');
  return end < 0 ? text : text.first(end);
}

QString nameFromN(const QString &value) {
  const QStringList parts = vcard::splitUnescaped(value, QLatin1Char(';'));
  // family;given;additional;prefix;suffix, shown as prefix given additional family suffix
  const int order[] = {3, 1, 2, 0, 4};
  QStringList shown;
  for (const int i : order)
    if (i < parts.size() && !parts[i].trimmed().isEmpty()) shown.append(parts[i].trimmed());
  return shown.join(QLatin1Char(' '));
}

// Whether a property's name is `word`: asked of every line for each name
// the reader knows, so compared at the word's known length.
template <std::size_t N> bool is(const QByteArray &name, const char (&word)[N]) {
  return name.size() == qsizetype(N - 1) && std::memcmp(name.constData(), word, N - 1) == 0;
}

struct Candidate {
  const PropertyLine *line;
  QString value;
  bool taken = false;
};

struct ItemGroup {
  QString label;
  QByteArrayList labelLines; // kept as lines of their own when the group makes no entry
  std::optional<int> index;
  Colour colour = kWhite;
  std::vector<Candidate *> tels;
  std::vector<Candidate *> emails;
};

// Takes the preferred candidate: the lowest preference, ungrouped before
// grouped, then the first in the file.
Candidate *takePreferred(std::vector<Candidate> &candidates, bool ungroupedOnly) {
  Candidate *best = nullptr;
  int bestRank = INT_MAX;
  for (Candidate &c : candidates) {
    if (ungroupedOnly && !c.line->group.isEmpty()) continue;
    const int rank = preference(*c.line) * 2 + (c.line->group.isEmpty() ? 0 : 1);
    if (rank < bestRank) {
      best = &c;
      bestRank = rank;
    }
  }
  if (best) best->taken = true;
  return best;
}

std::optional<ExchangeContact> mapCard(const std::vector<PropertyLine> &lines, int startLine) {
  ExchangeContact contact;
  contact.line = startLine;
  QString fullName, structuredName, organisation;
  std::vector<Candidate> tels, emails;
  std::map<QByteArray, ItemGroup> groups;
  std::vector<QByteArray> groupOrder;
  std::optional<QString> note;
  std::optional<QByteArray> exactNotes;
  bool ours = false;
  const auto groupOf = [&](const QByteArray &name) -> ItemGroup & {
    if (!groups.count(name)) groupOrder.push_back(name);
    return groups[name];
  };
  tels.reserve(lines.size());
  emails.reserve(lines.size());
  const auto keep = [&contact](const PropertyLine &line) {
    contact.leftOverLines.append(leftovers::keptLine(line));
    if (const auto word = wordForKept(line.name); word && !contact.keptBeside.contains(*word))
      contact.keptBeside << *word;
  };
  for (const PropertyLine &line : lines) {
    const QByteArray &n = line.name;
    if (is(n, "FN")) {
      if (fullName.isEmpty()) fullName = textValue(line);
      contact.asReadLines.append(leftovers::keptLine(line, false));
    } else if (is(n, "N")) {
      if (structuredName.isEmpty()) structuredName = nameFromN(vcard::decodedValue(line));
      contact.asReadLines.append(leftovers::keptLine(line, false));
    } else if (is(n, "ORG")) {
      if (organisation.isEmpty())
        organisation = vcard::splitUnescaped(vcard::decodedValue(line), QLatin1Char(';')).value(0).trimmed();
      keep(line);
    } else if (is(n, "TEL")) {
      if (QString v = leftovers::fieldValue(line); !v.isEmpty()) tels.push_back({&line, v});
    } else if (is(n, "EMAIL")) {
      if (QString v = leftovers::fieldValue(line); !v.isEmpty()) emails.push_back({&line, v});
    } else if (is(n, "NOTE")) {
      // The notes file holds it.
      const QString text = textValue(line);
      note = note ? *note + QLatin1Char('\n') + text : text;
    } else if (is(n, "UID")) {
      if (contact.uid.isEmpty()) contact.uid = textValue(line).trimmed();
    } else if (is(n, "CATEGORIES")) {
      const QStringList categories = vcard::splitUnescaped(vcard::decodedValue(line), QLatin1Char(','));
      if (contact.groupName.isEmpty()) contact.groupName = categories.value(0);
      contact.asReadLines.append(leftovers::keptLine(line, false));
    } else if (is(n, vcard::kLabelProperty) && !line.group.isEmpty()) {
      ItemGroup &g = groupOf(line.group);
      g.label = textValue(line);
      g.labelLines.append(leftovers::keptLine(line));
    } else if (is(n, vcard::kColourProperty)) {
      if (auto colour = colourValue(textValue(line))) contact.colour = *colour;
    } else if (is(n, vcard::kPlaceProperty)) {
      const QString value = textValue(line);
      bool okGroup = false, okSlot = false;
      const int group = partOf(value, 0).toInt(&okGroup);
      const int slot = partOf(value, 1).toInt(&okSlot);
      if (okGroup && okSlot && group >= 0 && group < kGroupCount && slot >= 0 && slot < kSlotsPerGroup) {
        contact.group = group;
        contact.slot = slot;
        ours = true;
      }
    } else if (is(n, vcard::kEntryProperty)) {
      if (line.group.isEmpty()) continue;
      const QString value = textValue(line);
      bool ok = false;
      const int index = partOf(value, 0).toInt(&ok);
      ItemGroup &g = groupOf(line.group);
      if (ok && index >= 0 && index < ContactRecord::kExtraCount) g.index = index;
      if (auto colour = colourValue(partOf(value, 1))) g.colour = *colour;
    } else if (is(n, vcard::kNotesProperty)) {
      exactNotes = QByteArray::fromBase64(line.value.trimmed());
    } else if (is(n, "VERSION") || is(n, "PRODID") || is(n, "REV")) {
      // Said anew by the card an export writes.
    } else {
      keep(line);
    }
  }
  contact.name = !fullName.trimmed().isEmpty() ? fullName
                 : !structuredName.isEmpty()   ? structuredName
                 : !organisation.isEmpty()     ? organisation
                 : !emails.empty()             ? emails.front().value
                                               : QString();
  if (contact.name.trimmed().isEmpty()) return std::nullopt;

  // A card of this program keeps its main entry ungrouped, so that a blank
  // main number never takes an additional entry's.
  if (Candidate *t = takePreferred(tels, ours)) {
    contact.number = t->value;
    contact.asReadLines.append(leftovers::keptLine(*t->line, false));
  }
  if (Candidate *e = takePreferred(emails, ours)) {
    contact.email = e->value;
    contact.asReadLines.append(leftovers::keptLine(*e->line, false));
  }

  for (Candidate &c : tels)
    if (!c.taken && !c.line->group.isEmpty()) groupOf(c.line->group).tels.push_back(&c);
  for (Candidate &c : emails)
    if (!c.taken && !c.line->group.isEmpty()) groupOf(c.line->group).emails.push_back(&c);
  for (const QByteArray &name : groupOrder) {
    ItemGroup &g = groups[name];
    if (g.tels.empty() && g.emails.empty() && !g.index) {
      contact.leftOverLines.append(g.labelLines); // the label of a group that holds other lines
      continue;
    }
    // An entry of this program's own keeps a blank name blank.
    const std::size_t count = std::max<std::size_t>({g.tels.size(), g.emails.size(), 1});
    for (std::size_t i = 0; i < count; ++i) {
      ExchangeEntry entry;
      entry.name = g.label;
      if (i < g.tels.size()) {
        entry.number = g.tels[i]->value;
        entry.cardLines.append(leftovers::keptLine(*g.tels[i]->line, false));
        if (entry.name.isEmpty() && !g.index) entry.name = labelOfTypes(*g.tels[i]->line, QStringLiteral("Phone"));
      }
      if (i < g.emails.size()) {
        entry.email = g.emails[i]->value;
        entry.cardLines.append(leftovers::keptLine(*g.emails[i]->line, false));
        if (entry.name.isEmpty() && !g.index) entry.name = labelOfTypes(*g.emails[i]->line, QStringLiteral("Email"));
      }
      if (i == 0) {
        entry.index = g.index;
        entry.colour = g.colour;
      }
      contact.extra.push_back(entry);
    }
  }
  for (Candidate &c : tels)
    if (!c.taken && c.line->group.isEmpty())
      contact.extra.push_back({labelOfTypes(*c.line, QStringLiteral("Phone")),
                               c.value,
                               {},
                               kWhite,
                               {},
                               {leftovers::keptLine(*c.line, false)}});
  for (Candidate &c : emails)
    if (!c.taken && c.line->group.isEmpty())
      contact.extra.push_back({labelOfTypes(*c.line, QStringLiteral("Email")),
                               {},
                               c.value,
                               kWhite,
                               {},
                               {leftovers::keptLine(*c.line, false)}});

  if (note) {
    contact.notes = vcard::notesFromShown(*note);
    // The exact bytes hold only while they still say what the NOTE says: a
    // NOTE changed by another program wins.
    if (exactNotes && vcard::shownNotes(ansi::decode(*exactNotes)) == vcard::shownNotes(*note))
      contact.exactNotes = exactNotes;
  }
  return contact;
}

} // namespace

namespace {

// A physical line "END:VCARD" (any case, any trailing blanks) ends a stretch
// of the file that the walker takes at once: a file of any size is read a
// card at a time, never split into all of its lines at once.
bool isEndLine(const char *from, const char *to) {
  static constexpr char kEnd[] = "END:VCARD";
  if (to - from < 9) return false;
  for (int i = 0; i < 9; ++i)
    if (std::toupper(static_cast<unsigned char>(from[i])) != kEnd[i]) return false;
  for (const char *c = from + 9; c < to; ++c)
    if (*c != ' ' && *c != '\t') return false;
  return true;
}

class CardWalker {
public:
  CardWalker(const VCardTaker &take, std::vector<int> &broken) : take_(take), broken_(broken) {}

  void walk(QList<PropertyLine> lines, int lineOffset) {
    for (PropertyLine &line : lines) {
      const int number = line.line + lineOffset;
      const bool begin = line.name == "BEGIN" && line.value.trimmed().toUpper() == "VCARD";
      const bool end = line.name == "END" && line.value.trimmed().toUpper() == "VCARD";
      if (!inCard_) {
        if (begin) {
          inCard_ = true;
          start_ = number;
          card_.clear();
        }
        continue;
      }
      if (begin && line.group.isEmpty() && line.params.isEmpty() && depth_ == 0 && !card_.empty() &&
          card_.back().name != "AGENT") {
        // A card that never ended: the next one begins here.
        broken_.push_back(start_);
        start_ = number;
        card_.clear();
        continue;
      }
      if (begin) {
        ++depth_;
        continue;
      }
      if (end) {
        if (depth_ > 0) {
          --depth_;
          continue;
        }
        if (auto contact = mapCard(card_, start_)) {
          ++taken_;
          take_(std::move(*contact));
        } else {
          broken_.push_back(start_);
        }
        inCard_ = false;
        card_.clear();
        continue;
      }
      if (depth_ == 0) card_.push_back(std::move(line));
    }
  }

  void finish() {
    if (inCard_) broken_.push_back(start_);
  }
  int taken() const { return taken_; }
  bool inCard() const { return inCard_; }

private:
  const VCardTaker &take_;
  std::vector<int> &broken_;
  std::vector<PropertyLine> card_;
  int start_ = 0;
  int depth_ = 0; // cards nested in a card (a 2.1 AGENT) are skipped
  bool inCard_ = false;
  int taken_ = 0;
};

} // namespace

VCardRange readVCardRange(QByteArrayView bytes, const VCardTaker &take, std::vector<int> &brokenLines) {
  CardWalker walker(take, brokenLines);
  const char *data = bytes.data();
  const qsizetype size = bytes.size();
  qsizetype stretchStart = 0;
  int stretchFirstLine = 0; // lines before the stretch
  int lines = 0;
  qsizetype at = 0;
  while (at < size) {
    qsizetype end = at;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    const bool endsCard = isEndLine(data + at, data + end);
    at = end + 1;
    if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ++at;
    ++lines;
    if (endsCard || at >= size) {
      // Each line's value is copied out of the file, so a card that goes on
      // past the stretch keeps its lines.
      walker.walk(vcard::splitLines(QByteArrayView(data + stretchStart, std::min(at, size) - stretchStart)),
                  stretchFirstLine);
      stretchStart = std::min(at, size);
      stretchFirstLine = lines;
    }
  }
  const bool outside = !walker.inCard();
  walker.finish();
  return {walker.taken(), lines, outside};
}

qsizetype vcardCutAfterMiddle(QByteArrayView file) {
  const char *data = file.data();
  const qsizetype size = file.size();
  // The line that holds the middle byte is passed over whole, so that the
  // cut always falls between two lines.
  qsizetype at = size / 2;
  while (at < size && data[at] != '\n' && data[at] != '\r') ++at;
  while (at < size) {
    if (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n') ++at;
    const qsizetype start = ++at;
    if (start >= size) break;
    qsizetype end = start;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    if (isEndLine(data + start, data + end)) {
      qsizetype after = end + 1;
      if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ++after;
      return after < size ? after : 0;
    }
    at = end;
  }
  return 0;
}

void readVCards(const QByteArray &file, const VCardTaker &take, std::vector<int> &brokenLines) {
  const std::size_t brokenBefore = brokenLines.size();
  const VCardRange read = readVCardRange(file, take, brokenLines);
  noteFileWithoutCards(file, read.taken, brokenLines, brokenBefore);
}

void noteFileWithoutCards(QByteArrayView file, int taken, std::vector<int> &brokenLines, std::size_t brokenBefore) {
  // A file that names cards and gave none is never read as empty.
  if (taken == 0 && brokenLines.size() == brokenBefore && vcard::beginCount(file) > 0) brokenLines.push_back(1);
}

ReadContacts readVCards(const QByteArray &file) {
  ReadContacts result;
  readVCards(
      file, [&result](ExchangeContact &&contact) { result.contacts.push_back(std::move(contact)); },
      result.brokenLines);
  return result;
}
