#include "store/ansi_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TELVARIN_WIDE_RUNS 1
#endif

namespace ansi {
namespace {

// The character of every byte. Bytes outside 0x80..0x9F are Latin-1; the
// five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control with the same number, as Windows does, so that
// every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kC1Bytes = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> kDecode = [] {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = b >= 0x80 && b < 0xA0 ? kC1Bytes[b - 0x80] : char16_t(b);
  return t;
}();

// The byte of every character up to the highest one the code page holds
// (U+2122); 0 for a character it cannot hold, except U+0000 itself.
constexpr char16_t kHighestEncodable = 0x2122;
constexpr std::array<unsigned char, kHighestEncodable + 1> kEncode = [] {
  std::array<unsigned char, kHighestEncodable + 1> t{};
  for (int b = 0; b < 256; ++b) t[kDecode[b]] = static_cast<unsigned char>(b);
  return t;
}();

int byteFor(char16_t u) {
  if (u > kHighestEncodable) return -1;
  const unsigned char b = kEncode[u];
  return b != 0 || u == 0 ? b : -1;
}

int byteOrQuestionMark(char16_t u) {
  const int b = byteFor(u);
  return b < 0 ? '?' : b;
}

#if defined(__SSE2__)
// Widens the 16 bytes at `at`; the bits of those in 0x80..0x9F come back.
[[gnu::always_inline]] inline std::uint64_t widenSixteen(char16_t *out, const unsigned char *in, qsizetype at) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i windowsRange = _mm_set1_epi8(-96); // as signed bytes, 0x80..0x9F lie below
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(bytes, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8), _mm_unpackhi_epi8(bytes, zero));
  return unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, windowsRange)));
}

// Looks up the bytes whose bits are set in `hits`, counted from `from`, of
// the `n` there. The first is looked up without asking whether there is
// one (when there is none, the last byte is looked up again, which changes
// nothing): most texts have at most one such byte in a run, and then no
// branch depends on where it lies.
[[gnu::always_inline]] inline void lookUp(char16_t *out, const unsigned char *in, qsizetype from, std::uint64_t hits,
                                          int n) {
  const qsizetype first = from + __builtin_ctzll(hits | std::uint64_t(1) << (n - 1));
  out[first] = kDecode[in[first]];
  for (hits &= hits - 1; hits; hits &= hits - 1) {
    const qsizetype k = from + __builtin_ctzll(hits);
    out[k] = kDecode[in[k]];
  }
}

[[gnu::always_inline]] inline void decodeSixtyFour(char16_t *out, const unsigned char *in, qsizetype at) {
  const std::uint64_t hits = widenSixteen(out, in, at) | widenSixteen(out, in, at + 16) << 16 |
                             widenSixteen(out, in, at + 32) << 32 | widenSixteen(out, in, at + 48) << 48;
  lookUp(out, in, at, hits, 64);
}
#endif

#if defined(TELVARIN_WIDE_RUNS)
// Where the processor has 32-byte registers, half as many steps widen the
// same bytes. Chosen once when the program starts.
bool processorHasWideRuns() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}
bool wideRuns = processorHasWideRuns();

[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t widenThirtyTwo(char16_t *out, const unsigned char *in,
                                                                                qsizetype at) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + at));
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + at), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(bytes)));
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + at + 16),
                      _mm256_cvtepu8_epi16(_mm256_extracti128_si256(bytes, 1)));
  return unsigned(_mm256_movemask_epi8(_mm256_cmpgt_epi8(_mm256_set1_epi8(-96), bytes)));
}

[[gnu::target("avx2"), gnu::always_inline]] inline void decodeWideSixtyFour(char16_t *out, const unsigned char *in,
                                                                            qsizetype at) {
  lookUp(out, in, at, widenThirtyTwo(out, in, at) | widenThirtyTwo(out, in, at + 32) << 32, 64);
}

// The same as decodeBytes for 32 bytes or more, a field of 60 being two
// runs of 32 that overlap.
[[gnu::target("avx2")]] void decodeWideRuns(char16_t *out, const unsigned char *in, qsizetype size) {
  if (size >= 64) {
    qsizetype i = 0;
    for (; i + 64 <= size; i += 64) decodeWideSixtyFour(out, in, i);
    if (i < size) decodeWideSixtyFour(out, in, size - 64);
    return;
  }
  lookUp(out, in, 0, widenThirtyTwo(out, in, 0) | widenThirtyTwo(out, in, size - 32) << (size - 32), int(size));
}

// A field alone, as most decoding goes: its width known here, it costs no
// more steps than its bytes need.
[[gnu::target("avx2")]] void decodeWideField(char16_t *out, const unsigned char *in) {
  constexpr int kLast = kFieldWidth - 32;
  lookUp(out, in, 0, widenThirtyTwo(out, in, 0) | widenThirtyTwo(out, in, kLast) << kLast, kFieldWidth);
}
#endif

// Every byte through the table. Bytes outside 0x80..0x9F are their own
// character, so whole runs of them are widened at once; the few of that
// range are looked up afterwards, gathered over up to 64 bytes, so that how
// often the lookup loop runs depends on how many such bytes there are and
// not on which runs of 16 they fall in (a branch per run that the processor
// cannot foresee costs more than the widening).
[[gnu::always_inline]] inline void decodeBytes(char16_t *out, const unsigned char *in, qsizetype size) {
#if defined(TELVARIN_WIDE_RUNS)
  if (size >= 32 && wideRuns) return decodeWideRuns(out, in, size);
#endif
#if defined(__SSE2__)
  if (size >= 64) {
    qsizetype i = 0;
    for (; i + 64 <= size; i += 64) decodeSixtyFour(out, in, i);
    // The rest goes as one more run of 64 that overlaps the one before:
    // widening and looking up a byte twice gives the same character.
    if (i < size) decodeSixtyFour(out, in, size - 64);
    return;
  }
  if (size >= 16) {
    // A field of 60 is three runs of 16 and a fourth that overlaps the third.
    std::uint64_t hits = 0;
    qsizetype i = 0;
    for (; i + 16 <= size; i += 16) hits |= widenSixteen(out, in, i) << i;
    if (i < size) hits |= widenSixteen(out, in, size - 16) << (size - 16);
    lookUp(out, in, 0, hits, int(size));
    return;
  }
#endif
  for (qsizetype i = 0; i < size; ++i) out[i] = kDecode[in[i]];
}

// Every character through the table; runs of characters that are their own
// byte are narrowed at once.
[[gnu::always_inline]] inline void encodeInto(unsigned char *out, const char16_t *in, qsizetype size) {
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i highBits = _mm_set1_epi16(short(0xFFE0));
  const __m128i windowsRange = _mm_set1_epi16(0x80);
  // Characters of their own byte: Latin-1, and not U+0080..U+009F, whose
  // bytes the code page gives to other characters.
  const auto ownByte = [&](__m128i chars) {
    const __m128i latin1 = _mm_cmpeq_epi16(_mm_srli_epi16(chars, 8), zero);
    return _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(chars, highBits), windowsRange), latin1);
  };
  const auto sixteenAt = [&](qsizetype at) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at + 8));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(low, high));
    const unsigned own = unsigned(_mm_movemask_epi8(_mm_packs_epi16(ownByte(low), ownByte(high))));
    for (unsigned others = ~own & 0xFFFF; others; others &= others - 1) {
      const qsizetype k = at + __builtin_ctz(others);
      out[k] = static_cast<unsigned char>(byteOrQuestionMark(in[k]));
    }
  };
  for (; i + 16 <= size; i += 16) sixteenAt(i);
  // As in decoding: the tail of a longer text goes as one overlapping run.
  if (i < size && size >= 16) {
    sixteenAt(size - 16);
    return;
  }
#endif
  for (; i < size; ++i) out[i] = static_cast<unsigned char>(byteOrQuestionMark(in[i]));
}

} // namespace

bool useWideRuns(bool wanted) {
#if defined(TELVARIN_WIDE_RUNS)
  wideRuns = wanted && processorHasWideRuns();
  return wideRuns;
#else
  (void)wanted;
  return false;
#endif
}

void decodeInto(char16_t *out, const char *bytes, qsizetype size) {
  decodeBytes(out, reinterpret_cast<const unsigned char *>(bytes), size);
}

bool isBlankField(const char *bytes) {
#if defined(__SSE2__)
  static_assert(kFieldWidth > 48 && kFieldWidth <= 64);
  const __m128i spaces = _mm_set1_epi8(' ');
  const auto sixteenAt = [&](int at) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at)), spaces);
  };
  const __m128i all = _mm_and_si128(_mm_and_si128(sixteenAt(0), sixteenAt(16)),
                                    _mm_and_si128(sixteenAt(32), sixteenAt(kFieldWidth - 16)));
  return _mm_movemask_epi8(all) == 0xFFFF;
#else
  return std::all_of(bytes, bytes + kFieldWidth, [](char c) { return c == ' '; });
#endif
}

void decodeField(char16_t *out, const char *bytes) {
#if defined(TELVARIN_WIDE_RUNS)
  if (wideRuns) return decodeWideField(out, reinterpret_cast<const unsigned char *>(bytes));
#endif
  decodeBytes(out, reinterpret_cast<const unsigned char *>(bytes), kFieldWidth);
}

QString blank(int width) {
  static const QString sharedBlank(kFieldWidth, QLatin1Char(' '));
  return width == kFieldWidth ? sharedBlank : QString(width, QLatin1Char(' '));
}

void appendDecoded(QString &text, const char *bytes, qsizetype size) {
  const qsizetype start = text.size();
  text.resize(start + size);
  decodeBytes(reinterpret_cast<char16_t *>(text.data()) + start, reinterpret_cast<const unsigned char *>(bytes), size);
}

QString decode(const char *bytes, qsizetype size) {
  if (size == kFieldWidth && isBlankField(bytes)) return blank();
  QString text(size, Qt::Uninitialized);
  decodeBytes(reinterpret_cast<char16_t *>(text.data()), reinterpret_cast<const unsigned char *>(bytes), size);
  return text;
}

QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

QByteArray encode(const QString &text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  encodeInto(reinterpret_cast<unsigned char *>(out.data()), reinterpret_cast<const char16_t *>(text.constData()),
             text.size());
  return out;
}

bool canEncode(const QString &text) {
  for (QChar c : text)
    if (byteFor(c.unicode()) < 0) return false;
  return true;
}

void writeField(char *to, QStringView text, int width) {
  const qsizetype n = std::min<qsizetype>(text.size(), width);
  // A field read from a file fills its width: that case is compiled apart.
  if (n == kFieldWidth && width == kFieldWidth)
    return encodeInto(reinterpret_cast<unsigned char *>(to), text.utf16(), kFieldWidth);
  encodeInto(reinterpret_cast<unsigned char *>(to), text.utf16(), n);
  std::memset(to + n, ' ', width - n);
}

QByteArray field(const QString &text, int width) {
  QByteArray bytes(width, Qt::Uninitialized);
  writeField(bytes.data(), text, width);
  return bytes;
}

QString padded(const QString &text, int width) { return text.left(width).leftJustified(width, QLatin1Char(' ')); }

QString trimRight(const QString &text) {
  int end = text.size();
  while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.left(end);
}

QString trimRight(QStringView text) {
  while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
  return text.toString();
}

QString shownText(const QString &stored) {
  const qsizetype end = stored.indexOf(QChar(0));
  return end < 0 ? stored : stored.left(end);
}

qsizetype shownSize(const char *field, qsizetype width) {
  const void *zero = std::memchr(field, 0, width);
  qsizetype end = zero ? static_cast<const char *>(zero) - field : width;
  while (end > 0 && field[end - 1] == ' ') --end;
  return end;
}

} // namespace ansi
