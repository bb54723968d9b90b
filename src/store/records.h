#pragma once
// The fixed-size records of the data files and their one codec. Every file
// is a headerless little-endian array of these; record k sits at k × size.

#include "store/ansi_text.h"
#include "store/field_text.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

using Colour = std::int32_t; // 0x00BBGGRR

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kMagenta = 0x00800080; // shown for a header colour off the palette

// The 15 colours a contact, an entry or a header may have, in the order of
// the colour buttons of every chooser.
constexpr std::array<Colour, 15> kHighlightPalette = {0x00FFFFFF, 0x00C0C0FF, 0x00C0E0FF, 0x00C0FFC0, 0x00C0C0C0,
                                                      0x008080FF, 0x0080FFFF, 0x0080FF80, 0x00808080, 0x000000FF,
                                                      0x0000FFFF, 0x0000FF00, 0x00FFFFC0, 0x00FF8080, 0x00FF0000};

std::int16_t isPaletteColour(Colour colour);
// The colour a stored value is shown in: itself when on the palette.
Colour shownContactColour(Colour stored);
Colour shownHeaderColour(Colour stored);

struct SettingsRecord {
  static constexpr int kSize = 42;
  std::int32_t WindowTop = 0;
  std::int32_t WindowLeft = 0;
  std::int16_t reserved = 0;
  std::array<std::int16_t, 3> CommonColumnGroups{0, 1, 2};
  std::int16_t QuickHelpOff = 0;
  std::int16_t ModemPort = 0;
  std::int16_t HotKey = 0;
  std::int16_t EdgeTop = 0;
  std::int16_t EdgeBottom = 0;
  std::int16_t EdgeLeft = 0;
  std::int16_t EdgeRight = 0;
  std::int16_t AutoMinimize = 0;
  std::int16_t LargeNotesFont = 0;
  std::int16_t DataLocation = 1;
  std::array<std::int16_t, 3> PrivateColumnGroups{0, 1, 2};

  QByteArray encode() const;
  static SettingsRecord decode(const QByteArray &bytes);
  bool operator==(const SettingsRecord &) const = default;
};

struct GroupNameRecord {
  static constexpr int kSize = 68;
  QString name = ansi::blank();
  std::int16_t bold = 0;
  std::int16_t italic = 0;
  Colour colour = kWhite;

  QByteArray encode() const;
  static GroupNameRecord decode(const QByteArray &bytes);
  bool operator==(const GroupNameRecord &) const = default;
};

// One coloured name with a number and an email address. Texts read from a
// file are held as stored: 60 characters, space padded.
struct ContactEntry {
  Colour colour = kWhite;
  FieldText name;
  FieldText number;
  FieldText email;
  bool operator==(const ContactEntry &) const = default;
};

struct ContactRecord {
  static constexpr int kSize = 4784;
  static constexpr int kExtraCount = 25;
  // Where the main entry's fields lie in a stored record, for readers that
  // need nothing else (the columns).
  static constexpr int kMainColourAt = 0;
  static constexpr int kMainNameAt = 4;
  static constexpr int kMainNumberAt = kMainNameAt + ansi::kFieldWidth;
  static constexpr int kMainEmailAt = kMainNumberAt + ansi::kFieldWidth;
  ContactEntry main;
  std::array<ContactEntry, kExtraCount> extra;

  QByteArray encode() const;
  // The same written at `to`, which has room for kSize bytes: a whole file
  // of records is made without a copy of each.
  void encodeInto(char *to) const;
  static ContactRecord decode(const QByteArray &bytes);
  bool operator==(const ContactRecord &) const = default;
};

constexpr int kGroupCount = 100;
constexpr int kSlotsPerGroup = 30;
constexpr qint64 kGroupNamesFileSize = qint64(kGroupCount) * GroupNameRecord::kSize;
constexpr qint64 kGroupFileSize = qint64(kSlotsPerGroup) * ContactRecord::kSize;

// Where an entry's texts lie in a contact record's bytes, for passes over
// every record of many files that look at one or two fields and leave the
// others untouched. Entry 0 is the main entry, 1-25 the additional ones.
namespace contactfield {
constexpr qsizetype kMainName = 4;
constexpr qsizetype kMainNumber = 64;
constexpr qsizetype kMainEmail = 124;
constexpr qsizetype kExtraNames = 284;
constexpr qsizetype kExtraNumbers = kExtraNames + ContactRecord::kExtraCount * ansi::kFieldWidth;
constexpr qsizetype kExtraEmails = kExtraNumbers + ContactRecord::kExtraCount * ansi::kFieldWidth;
static_assert(kExtraEmails + ContactRecord::kExtraCount * ansi::kFieldWidth == ContactRecord::kSize);
constexpr qsizetype number(int entry) {
  return entry == 0 ? kMainNumber : kExtraNumbers + (entry - 1) * ansi::kFieldWidth;
}
constexpr qsizetype email(int entry) {
  return entry == 0 ? kMainEmail : kExtraEmails + (entry - 1) * ansi::kFieldWidth;
}
constexpr int kEntries = 1 + ContactRecord::kExtraCount;
} // namespace contactfield

// The main name of the record at `offset` in `bytes`, decoded alone; bytes
// beyond the end read as zero, as they do for a whole record.
QString mainNameAt(const QByteArray &bytes, qsizetype offset);

ContactRecord blankContactRecord();
GroupNameRecord blankGroupNameRecord();

// A slot is empty when its main name holds nothing but spaces.
bool isEmptySlot(const ContactRecord &record);

// The name a slot shows: the stored name up to a character 0, without its
// padding. A slot that shows no name is offered as empty in the columns.
QString shownContactName(const ContactRecord &record);
