#pragma once
// The fixed-size records of the data files and their one codec. Every file
// is a headerless little-endian array of these; record k sits at k × size.

#include "store/ansi_text.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

using Colour = std::int32_t; // 0x00BBGGRR

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kMagenta = 0x00800080; // shown for a header colour off the palette

// The 15 colours a contact, an entry or a header may have, in the order of
// the colour buttons of every chooser.
constexpr std::array<Colour, 15> kHighlightPalette = {
    0x00FFFFFF, 0x00C0C0FF, 0x00C0E0FF, 0x00C0FFC0, 0x00C0C0C0,
    0x008080FF, 0x0080FFFF, 0x0080FF80, 0x00808080, 0x000000FF,
    0x0000FFFF, 0x0000FF00, 0x00FFFFC0, 0x00FF8080, 0x00FF0000};

std::int16_t IsPaletteColour(Colour colour);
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

// One coloured name with a number and an email address. Texts are held as
// stored: 60 characters, space padded.
struct ContactEntry {
  Colour colour = kWhite;
  QString name = ansi::blank();
  QString number = ansi::blank();
  QString email = ansi::blank();
  bool operator==(const ContactEntry &) const = default;
};

struct ContactRecord {
  static constexpr int kSize = 4784;
  static constexpr int kExtraCount = 25;
  ContactEntry main;
  std::array<ContactEntry, kExtraCount> extra;

  QByteArray encode() const;
  static ContactRecord decode(const QByteArray &bytes);
  bool operator==(const ContactRecord &) const = default;
};

constexpr int kGroupCount = 100;
constexpr int kSlotsPerGroup = 30;
constexpr qint64 kGroupNamesFileSize = qint64(kGroupCount) * GroupNameRecord::kSize;
constexpr qint64 kGroupFileSize = qint64(kSlotsPerGroup) * ContactRecord::kSize;

ContactRecord BlankContactRecord();
GroupNameRecord BlankGroupNameRecord();

// A slot is empty when its main name holds nothing but spaces.
bool isEmptySlot(const ContactRecord &record);

// The name a slot shows: the stored name up to a character 0, without its
// padding. A slot that shows no name is offered as empty in the columns.
QString shownContactName(const ContactRecord &record);
