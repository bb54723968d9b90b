/*
 * Encodes and decodes the fixed-size records field by field in little-endian order, with texts as
 * fixed-width fields through the ANSI text codec. Writer fills a buffer of its own or room the
 * caller holds. Reader and ContactRecord::decode first pad short input with zeros, so a truncated
 * record decodes with its trailing fields zero-filled. Palette checks and blank records complete
 * what the files and columns need.
 */
#include "store/records.h"

#include "store/ansi_text.h"

#include <QtEndian>

#include <cstring>

namespace {

class Writer {
public:
  explicit Writer(int size) : bytes_(size, Qt::Uninitialized), to_(bytes_.data()) {}
  // Writes into room the caller holds; take() then has nothing to give.
  explicit Writer(char *to) : to_(to) {}
  void i16(std::int16_t v) { put(qToLittleEndian(v)); }
  void i32(std::int32_t v) { put(qToLittleEndian(v)); }
  // Each text takes exactly kFieldWidth bytes whatever its length, which keeps every later field
  // at a fixed offset.
  void text(QStringView s) {
    ansi::writeField(to_, s);
    to_ += ansi::kFieldWidth;
  }
  QByteArray take() { return std::move(bytes_); }

private:
  // memcpy stores at any alignment; the value is already little-endian.
  template <typename T> void put(T v) {
    std::memcpy(to_, &v, sizeof v);
    to_ += sizeof v;
  }
  QByteArray bytes_;
  char *to_;
};

// Reads from a record's bytes; bytes beyond the end of a short (truncated)
// record read as zero.
class Reader {
public:
  // Padding once up front keeps every take() inside the buffer: 10 bytes given for a 42-byte
  // settings record gain 32 zeros.
  Reader(const QByteArray &bytes, int size) : bytes_(bytes) {
    if (bytes_.size() < size) bytes_.append(QByteArray(size - bytes_.size(), '\0'));
  }
  std::int16_t i16() { return qFromLittleEndian<std::int16_t>(take(2)); }
  std::int32_t i32() { return qFromLittleEndian<std::int32_t>(take(4)); }
  QString text() { return ansi::decode(take(ansi::kFieldWidth), ansi::kFieldWidth); }

private:
  // No bounds check: each decode reads exactly the fields that fill the size given to the
  // constructor.
  const char *take(int n) {
    const char *p = bytes_.constData() + pos_;
    pos_ += n;
    return p;
  }
  QByteArray bytes_;
  int pos_ = 0;
};

} // namespace

std::int16_t isPaletteColour(Colour colour) {
  for (Colour c : kHighlightPalette)
    if (c == colour) return 1;
  return 0;
}

// A colour off the palette, such as 0x00123456, shows as white for a contact and as magenta for a
// header.
Colour shownContactColour(Colour stored) { return isPaletteColour(stored) ? stored : kWhite; }
Colour shownHeaderColour(Colour stored) { return isPaletteColour(stored) ? stored : kMagenta; }

QByteArray SettingsRecord::encode() const {
  Writer w(kSize);
  w.i32(WindowTop);
  w.i32(WindowLeft);
  w.i16(0); // the reserved field is always written as 0, whatever was read
  // The layout is 4 + 4 + 2 + 3×2 + 10×2 + 3×2 = 42 bytes, which is kSize.
  for (auto g : CommonColumnGroups) w.i16(g);
  for (auto v : {QuickHelpOff, ModemPort, HotKey, EdgeTop, EdgeBottom, EdgeLeft, EdgeRight, AutoMinimize,
                 LargeNotesFont, DataLocation})
    w.i16(v);
  for (auto g : PrivateColumnGroups) w.i16(g);
  return w.take();
}

SettingsRecord SettingsRecord::decode(const QByteArray &bytes) {
  Reader r(bytes, kSize);
  SettingsRecord s;
  s.WindowTop = r.i32();
  s.WindowLeft = r.i32();
  // reserved is kept when read, so equality sees it, although encode writes 0 in its place.
  s.reserved = r.i16();
  for (auto &g : s.CommonColumnGroups) g = r.i16();
  for (auto *v : {&s.QuickHelpOff, &s.ModemPort, &s.HotKey, &s.EdgeTop, &s.EdgeBottom, &s.EdgeLeft, &s.EdgeRight,
                  &s.AutoMinimize, &s.LargeNotesFont, &s.DataLocation})
    *v = r.i16();
  for (auto &g : s.PrivateColumnGroups) g = r.i16();
  return s;
}

QByteArray GroupNameRecord::encode() const {
  Writer w(kSize);
  // A 60-byte text, two int16 flags and an int32 colour make the 68 bytes of kSize.
  w.text(name);
  w.i16(bold);
  w.i16(italic);
  w.i32(colour);
  return w.take();
}

GroupNameRecord GroupNameRecord::decode(const QByteArray &bytes) {
  Reader r(bytes, kSize);
  GroupNameRecord g;
  g.name = r.text();
  g.bold = r.i16();
  g.italic = r.i16();
  g.colour = r.i32();
  return g;
}

// On disk the main entry comes first, then the 25 extra entries as four
// parallel arrays: colours, names, numbers, emails.
QByteArray ContactRecord::encode() const {
  QByteArray bytes(kSize, Qt::Uninitialized);
  encodeInto(bytes.data());
  return bytes;
}

void ContactRecord::encodeInto(char *to) const {
  // 4784 bytes: 4 + 3×60 for the main entry, then 25×4 colours and 75 texts of 60.
  Writer w(to);
  w.i32(main.colour);
  w.text(main.name.view());
  w.text(main.number.view());
  w.text(main.email.view());
  for (const auto &e : extra) w.i32(e.colour);
  for (const auto &e : extra) w.text(e.name.view());
  for (const auto &e : extra) w.text(e.number.view());
  for (const auto &e : extra) w.text(e.email.view());
}

ContactRecord ContactRecord::decode(const QByteArray &bytes) {
  // Read through a plain pointer, as a Reader's position kept in memory
  // would be stored and loaded again around each of the 78 fields.
  const QByteArray whole = bytes.size() < kSize ? bytes + QByteArray(kSize - bytes.size(), '\0') : bytes;
  const char *p = whole.constData();
  const auto colour = [&p] {
    const Colour c = qFromLittleEndian<Colour>(p);
    p += sizeof c;
    return c;
  };
  const auto field = [&p](FieldText &into) {
    into.setStored(p);
    p += ansi::kFieldWidth;
  };
  ContactRecord c;
  c.main.colour = colour();
  field(c.main.name);
  field(c.main.number);
  field(c.main.email);
  for (auto &e : c.extra) e.colour = colour();
  for (auto &e : c.extra) field(e.name);
  for (auto &e : c.extra) field(e.number);
  for (auto &e : c.extra) field(e.email);
  return c;
}

QString mainNameAt(const QByteArray &bytes, qsizetype offset) {
  const qsizetype start = offset + contactfield::kMainName;
  // mid returns fewer bytes, or none, when the field runs past the end; the appended zeros make a
  // cut field decode as a whole record's would.
  QByteArray field = bytes.mid(start, ansi::kFieldWidth);
  if (field.size() < ansi::kFieldWidth) field.append(QByteArray(ansi::kFieldWidth - field.size(), '\0'));
  return ansi::decode(field);
}

ContactRecord blankContactRecord() { return ContactRecord{}; }
GroupNameRecord blankGroupNameRecord() { return GroupNameRecord{}; }

bool isEmptySlot(const ContactRecord &record) { return ansi::trimRight(record.main.name).isEmpty(); }

QString shownContactName(const ContactRecord &record) { return ansi::trimRight(ansi::shownText(record.main.name)); }
