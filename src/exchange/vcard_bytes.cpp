#include "exchange/vcard_bytes.h"

#include "exchange/vcard_lines.h"
#include "exchange/vcard_notes.h"
#include "store/ansi_text.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  qsizetype i = 0;
#if defined(__SSE2__)
  // Printable ASCII other than the three escaped characters is written as
  // it is: a run of it goes sixteen bytes at a time, up to the first byte
  // that needs the table. Each byte still makes at least one octet, so the
  // sixteen stored never reach past the room asked for.
  const __m128i belowSpace = _mm_set1_epi8(0x20); // as signed bytes: controls and all of 0x80..0xFF
  const __m128i del = _mm_set1_epi8(0x7F), comma = _mm_set1_epi8(','), semicolon = _mm_set1_epi8(';'),
                backslash = _mm_set1_epi8('\\');
  while (i + 16 <= size) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    const __m128i special =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, belowSpace), _mm_cmpeq_epi8(bytes, del)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, comma),
                                  _mm_or_si128(_mm_cmpeq_epi8(bytes, semicolon), _mm_cmpeq_epi8(bytes, backslash))));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), bytes);
    const unsigned mask = unsigned(_mm_movemask_epi8(special));
    if (mask == 0) {
      to += 16;
      i += 16;
      continue;
    }
    const int plain = std::countr_zero(mask);
    to += plain;
    i += plain;
    to = put(to, table[in[i]]);
    if (in[i] == '\r' && i + 1 < size && in[i + 1] == '\n') ++i; // CR LF is one line end
    ++i;
  }
#endif
  for (; i < size; ++i) {
    to = put(to, table[in[i]]);
    if (in[i] == '\r' && i + 1 < size && in[i + 1] == '\n') ++i;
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

bool areBlankFields(const char *a, const char *b, const char *c) {
#if defined(__SSE2__)
  const __m128i spaces = _mm_set1_epi8(' ');
  const auto blank = [&](const char *field) {
    const auto at = [&](int offset) {
      return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(field + offset)), spaces);
    };
    return _mm_and_si128(_mm_and_si128(at(0), at(16)), _mm_and_si128(at(32), at(ansi::kFieldWidth - 16)));
  };
  return _mm_movemask_epi8(_mm_and_si128(blank(a), _mm_and_si128(blank(b), blank(c)))) == 0xFFFF;
#else
  return ansi::isBlankField(a) && ansi::isBlankField(b) && ansi::isBlankField(c);
#endif
}

qsizetype unpaddedFieldSize(const char *field) {
#if defined(__SSE2__)
  static_assert(ansi::kFieldWidth > 48 && ansi::kFieldWidth <= 64);
  const __m128i spaces = _mm_set1_epi8(' ');
  const auto spacesAt = [&](int at) {
    return quint64(unsigned(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(field + at)), spaces))));
  };
  // One bit a byte; the last sixteen overlap the third, and agree with it.
  const quint64 isSpace = spacesAt(0) | spacesAt(16) << 16 | spacesAt(32) << 32 |
                          spacesAt(ansi::kFieldWidth - 16) << (ansi::kFieldWidth - 16);
  const quint64 notSpace = ~isSpace & ((quint64(1) << ansi::kFieldWidth) - 1);
  return notSpace ? 64 - std::countl_zero(notSpace) : 0;
#else
  qsizetype size = ansi::kFieldWidth;
  while (size > 0 && field[size - 1] == ' ') --size;
  return size;
#endif
}

} // namespace vcard
