#include "exchange/vcard_bytes.h"

#include "exchange/vcard_lines.h"
#include "exchange/vcard_notes.h"
#include "store/ansi_text.h"

#include <array>
#include <cstring>

namespace vcard {
namespace {

// What one byte becomes: up to three octets, then their number.
using Octets = std::array<char, 4>;
using OctetTable = std::array<Octets, 256>;

template <typename Rule> OctetTable tableOf(Rule rule) {
  OctetTable table{};
  for (int b = 0; b < 256; ++b) {
    const char byte = char(b);
    const QByteArray utf8 = rule(ansi::decode(&byte, 1)).toUtf8();
    Q_ASSERT(utf8.size() <= kMostOctetsPerByte);
    std::memcpy(table[b].data(), utf8.constData(), size_t(utf8.size()));
    table[b][3] = char(utf8.size());
  }
  return table;
}

const OctetTable &textOctets() {
  static const OctetTable table = tableOf([](const QString &c) { return escapeText(c); });
  return table;
}

const OctetTable &notesOctets() {
  static const OctetTable table = tableOf([](const QString &c) { return escapeText(shownNotes(c)); });
  return table;
}

// Stores all four and moves on by the octets' number: one store instead
// of a loop, which is what the slack past the end is kept for.
inline char *put(char *to, const Octets &octets) {
  std::memcpy(to, octets.data(), 4);
  return to + octets[3];
}

} // namespace

char *writeEscapedText(char *to, const char *windows1252, qsizetype size) {
  const OctetTable &table = textOctets();
  const auto *in = reinterpret_cast<const unsigned char *>(windows1252);
  for (qsizetype i = 0; i < size; ++i) {
    to = put(to, table[in[i]]);
    if (in[i] == '\r' && i + 1 < size && in[i + 1] == '\n') ++i; // CR LF is one line end
  }
  return to;
}

char *writeEscapedNotes(char *to, const char *windows1252, qsizetype size, bool &exact) {
  const OctetTable &table = notesOctets();
  const auto *in = reinterpret_cast<const unsigned char *>(windows1252);
  for (qsizetype i = 0; i < size; ++i) {
    const Octets &octets = table[in[i]];
    to = put(to, octets);
    if (in[i] == '\r' && i + 1 < size && in[i + 1] == '\n') ++i;
    else if (in[i] == '\r' || in[i] == '\n' || octets[3] == 0) exact = false; // a lone line end, a byte left out
  }
  return to;
}

char *writeEscapedUtf8(char *to, const char *utf8, qsizetype size) {
  // Every octet of a character beyond ASCII has its high bit set, so none
  // of them is taken for one of the ASCII characters escaping changes.
  const OctetTable &table = textOctets();
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x80) {
      *to++ = char(c);
      continue;
    }
    to = put(to, table[c]);
    if (c == '\r' && i + 1 < size && utf8[i + 1] == '\n') ++i;
  }
  return to;
}

qsizetype unpaddedSize(const char *bytes, qsizetype size) {
  constexpr quint64 kEightSpaces = 0x2020202020202020ULL;
  while (size >= 8) {
    quint64 word;
    std::memcpy(&word, bytes + size - 8, 8);
    if (word != kEightSpaces) break;
    size -= 8;
  }
  while (size > 0 && bytes[size - 1] == ' ') --size;
  return size;
}

} // namespace vcard
