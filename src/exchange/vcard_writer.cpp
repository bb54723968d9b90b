#include "exchange/vcard_writer.h"

#include "exchange/left_overs.h"
#include "exchange/vcard_bytes.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_names.h"
#include "store/ansi_text.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr qsizetype kExtraColours = contactfield::kMainEmail + ansi::kFieldWidth;
static_assert(kExtraColours + ContactRecord::kExtraCount * 4 == contactfield::kExtraNames);

Colour colourAt(const char *bytes) { return qFromLittleEndian<Colour>(bytes); }

// The card's bytes, written through a pointer into the array they end up
// in: each property line is put together in place and folded there when it
// is longer than a line may be.
class CardText {
public:
  explicit CardText(QByteArray &out) : out_(out) { grow(1024, out.size()); }
  ~CardText() { out_.resize(pos_ - out_.constData()); }

  void line(std::string_view text) {
    begin(text);
    end();
  }
  void begin(std::string_view name) {
    lineStart_ = pos_ - out_.constData();
    ascii(name);
  }
  void ascii(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    pos_ += text.size();
  }
  void number(int n) {
    char digits[12];
    ascii(std::string_view(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)));
  }
  void colour(Colour c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    char *to = room(8);
    for (int i = 0; i < 8; ++i) to[i] = kHex[(quint32(c) >> (28 - 4 * i)) & 0xF];
    pos_ += 8;
  }
  void text(const char *windows1252, qsizetype size) {
    pos_ = vcard::writeEscapedText(room(size * vcard::kMostOctetsPerByte), windows1252, size);
  }
  void utf8(QByteArrayView text) {
    pos_ = vcard::writeEscapedUtf8(room(text.size() * vcard::kMostOctetsPerByte), text.data(), text.size());
  }
  // False when a byte of the notes would not come back from the NOTE.
  bool notes(const QByteArray &bytes) {
    bool exact = true;
    pos_ = vcard::writeEscapedNotes(room(bytes.size() * vcard::kMostOctetsPerByte), bytes.constData(), bytes.size(),
                                    exact);
    return exact;
  }
  void end() {
    const qsizetype size = pos_ - (out_.constData() + lineStart_);
    if (size <= vcard::kFoldOctets) { // the line as it is, which is most of them
      ascii("\r\n");
      return;
    }
    folding_.assign(out_.constData() + lineStart_, size_t(size));
    pos_ -= size;
    pos_ = vcard::writeFoldedLine(room(vcard::mostFoldedSize(size)), folding_.data(), size);
  }

private:
  // Where `size` more bytes go, with the slack the byte writers store into.
  char *room(qsizetype size) {
    if (limit_ - pos_ < size + vcard::kStoreSlack) grow(size, pos_ - out_.constData());
    return pos_;
  }
  void grow(qsizetype size, qsizetype used) {
    const qsizetype wanted = used + size + vcard::kStoreSlack;
    if (wanted > out_.capacity()) out_.reserve(std::max(wanted, 2 * out_.capacity()));
    out_.resize(out_.capacity());
    pos_ = out_.data() + used;
    limit_ = out_.data() + out_.size();
  }

  QByteArray &out_;
  char *pos_ = nullptr;
  char *limit_ = nullptr;
  qsizetype lineStart_ = 0;
  std::string folding_;
};

// A stored field of `size` bytes without its padding as a property, when
// it holds anything; with the parameters the contact's card gave the same
// value, when it still holds that value.
void addField(CardText &card, std::string_view group, std::string_view name, const char *field, qsizetype size,
              leftovers::Merge *merge = nullptr, QByteArrayView mergeName = {}) {
  if (size == 0) return;
  card.begin(group);
  std::optional<QByteArray> asRead;
  if (merge) asRead = merge->parametersFor(mergeName, ansi::decode(QByteArray(field, size)));
  if (asRead) {
    card.ascii(std::string_view(mergeName.data(), std::size_t(mergeName.size())));
    card.ascii(std::string_view(asRead->constData(), std::size_t(asRead->size())));
  } else {
    card.ascii(name);
  }
  card.ascii(":");
  card.text(field, size);
  card.end();
}

void addField(CardText &card, std::string_view name, const char *field, leftovers::Merge *merge,
              QByteArrayView mergeName) {
  addField(card, {}, name, field, vcard::unpaddedFieldSize(field), merge, mergeName);
}

// "item1." to "item25.": the group of each additional entry's properties.
const std::array<std::string, ContactRecord::kExtraCount> kItemGroups = [] {
  std::array<std::string, ContactRecord::kExtraCount> groups;
  for (int i = 0; i < ContactRecord::kExtraCount; ++i) groups[std::size_t(i)] = "item" + std::to_string(i + 1) + '.';
  return groups;
}();

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

struct NameParts {
  std::string_view family, given;
};

// N's parts as address books guess them from a name: "Family, Given", or
// the last word the family name and the words before it the given names.
NameParts guessedNameParts(std::string_view name) {
  name = trimmed(name);
  if (const std::size_t comma = name.find(','); comma != std::string_view::npos)
    return {trimmed(name.substr(0, comma)), trimmed(name.substr(comma + 1))};
  const std::size_t space = name.rfind(' ');
  if (space == std::string_view::npos) return {name, {}};
  return {name.substr(space + 1), trimmed(name.substr(0, space))};
}

} // namespace

void appendVCard(QByteArray &out, const StoredSlot &slot, VCardVersion version) {
  const bool v4 = version == VCardVersion::V4;
  const char *r = slot.record;
  std::optional<leftovers::Merge> kept;
  if (slot.leftOvers) kept.emplace(leftovers::decode(*slot.leftOvers));
  leftovers::Merge *merge = kept ? &*kept : nullptr;
  const auto line = [](CardText &card, const QByteArray &text) {
    card.begin(std::string_view(text.constData(), std::size_t(text.size())));
    card.end();
  };
  CardText card(out);
  card.line("BEGIN:VCARD");
  card.line(v4 ? "VERSION:4.0" : "VERSION:3.0");
  if (!slot.uid.isEmpty()) {
    card.begin("UID:");
    card.utf8(slot.uid);
    card.end();
  }
  const char *name = r + contactfield::kMainName;
  const qsizetype nameSize = vcard::unpaddedFieldSize(name);
  card.begin("FN:");
  card.text(name, nameSize);
  card.end();
  // The name's parts as the card gave them, while the name is the one it gave.
  if (const std::optional<QByteArray> n =
          merge ? merge->lineFor("N", "FN", ansi::decode(QByteArray(name, nameSize))) : std::nullopt) {
    line(card, *n);
  } else {
    const NameParts parts = guessedNameParts(std::string_view(name, std::size_t(nameSize)));
    card.begin("N:");
    card.text(parts.family.data(), qsizetype(parts.family.size()));
    card.ascii(";");
    card.text(parts.given.data(), qsizetype(parts.given.size()));
    card.ascii(";;;");
    card.end();
  }
  // With no parameter, as the plainest readers want it, unless the card gave some.
  addField(card, "TEL", r + contactfield::kMainNumber, merge, "TEL");
  addField(card, v4 ? "EMAIL;PREF=1" : "EMAIL;TYPE=INTERNET,PREF", r + contactfield::kMainEmail, merge, "EMAIL");
  if (slot.notes) {
    card.begin("NOTE:");
    const bool exact = card.notes(*slot.notes);
    card.end();
    if (!exact) {
      card.begin(vcard::kNotesProperty);
      card.ascii(":");
      card.ascii(std::string_view(slot.notes->toBase64()));
      card.end();
    }
  }
  if (merge) {
    const QStringList categories = merge->categories(ansi::decode(slot.groupName.toByteArray()));
    if (!categories.isEmpty()) {
      QStringList escaped;
      for (const QString &category : categories) escaped << vcard::escapeText(category);
      line(card, "CATEGORIES:" + escaped.join(QLatin1Char(',')).toUtf8());
    }
  } else if (!slot.groupName.isEmpty()) {
    card.begin("CATEGORIES:");
    card.text(slot.groupName.data(), slot.groupName.size());
    card.end();
  }
  if (const Colour colour = colourAt(r + ContactRecord::kMainColourAt); colour != kWhite) {
    card.begin(vcard::kColourProperty);
    card.ascii(":");
    card.colour(colour);
    card.end();
  }
  card.begin(vcard::kPlaceProperty);
  card.ascii(":");
  card.number(slot.group);
  card.ascii(";");
  card.number(slot.slot);
  card.end();
  for (int i = 0; i < ContactRecord::kExtraCount; ++i) {
    const char *label = r + contactfield::kExtraNames + i * ansi::kFieldWidth;
    const char *number = r + contactfield::number(i + 1);
    const char *email = r + contactfield::email(i + 1);
    const Colour colour = colourAt(r + kExtraColours + 4 * i);
    if (colour == kWhite && vcard::areBlankFields(label, number, email)) continue; // a blank entry
    const qsizetype labelSize = vcard::unpaddedFieldSize(label);
    const qsizetype numberSize = vcard::unpaddedFieldSize(number);
    const qsizetype emailSize = vcard::unpaddedFieldSize(email);
    const std::string &group = kItemGroups[std::size_t(i)];
    addField(card, group, vcard::kLabelProperty, label, labelSize);
    addField(card, group, "TEL", number, numberSize, merge, "TEL");
    addField(card, group, v4 ? "EMAIL" : "EMAIL;TYPE=INTERNET", email, emailSize, merge, "EMAIL");
    card.begin(group);
    card.ascii(vcard::kEntryProperty);
    card.ascii(":");
    card.number(i);
    card.ascii(";");
    card.colour(colour);
    card.end();
  }
  if (merge)
    for (const QByteArray &text : merge->free()) line(card, text);
  card.line("END:VCARD");
}

// The card of a record as its file would hold it: the one writer reads
// stored bytes, so text a record could not store reads as stored ('?').
QByteArray writeVCard(const ExportedSlot &slot, VCardVersion version) {
  const QByteArray record = slot.record.encode();
  const QByteArray groupName = ansi::encode(slot.groupName);
  const QByteArray uid = slot.uid.toUtf8();
  QByteArray out;
  appendVCard(out,
              {slot.group, slot.slot, record.constData(), slot.notes ? &*slot.notes : nullptr, groupName, uid,
               slot.leftOvers ? &*slot.leftOvers : nullptr},
              version);
  return out;
}
