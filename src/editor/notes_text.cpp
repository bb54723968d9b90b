#include "editor/notes_text.h"

#include "store/ansi_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// How long the line break at `at` is: 2 for CR LF, 1 for a lone CR or LF,
// 0 for another byte. Each is one line feed in the box. `byte` gives the
// byte at an offset below `size`.
template <class Byte> qsizetype lineBreakAt(const Byte &byte, qsizetype size, qsizetype at) {
  const char here = byte(at);
  if (here == '\n') return 1;
  if (here != '\r') return 0;
  return at + 1 < size && byte(at + 1) == '\n' ? 2 : 1;
}

qsizetype lineBreakAt(const char *bytes, qsizetype size, qsizetype at) {
  return lineBreakAt([bytes](qsizetype i) { return bytes[i]; }, size, at);
}

// The same for the line break that ends at `end`. A LF after a CR is always
// the end of a pair, so the characters read backwards are those read forwards.
template <class Byte> qsizetype lineBreakBefore(const Byte &byte, qsizetype end) {
  const char last = byte(end - 1);
  if (last == '\r') return 1;
  if (last != '\n') return 0;
  return end >= 2 && byte(end - 2) == '\r' ? 2 : 1;
}

// The notes file's bytes read as the box's characters, one at a time from
// either end, each with the number of bytes it came from. The bytes come a
// stretch at a time; where they cannot be read (the file shrank under the
// walk) a zero byte stands in and the bytes are no longer intact.
class FileCharacters {
public:
  explicit FileCharacters(NotesBytes &bytes) : bytes_(bytes), size_(bytes.size()), decoded_(decodedBytes()) {}

  std::pair<QChar, qsizetype> at(qsizetype offset) {
    const auto byte = [this](qsizetype i) { return byteAt(i); };
    if (const qsizetype lineBreak = lineBreakAt(byte, size_, offset)) return {QLatin1Char('\n'), lineBreak};
    return {QChar(decoded_[uchar(byteAt(offset))]), 1};
  }
  std::pair<QChar, qsizetype> before(qsizetype end) {
    const auto byte = [this](qsizetype i) { return byteAt(i); };
    if (const qsizetype lineBreak = lineBreakBefore(byte, end)) return {QLatin1Char('\n'), lineBreak};
    return {QChar(decoded_[uchar(byteAt(end - 1))]), 1};
  }

  // How many of `text`'s first characters the bytes from `offset` hold as
  // they are, within the stretch at hand and up to a line break: the walk's
  // quick step, the rest goes through at().
  qsizetype plainMatch(qsizetype offset, QStringView text) {
    if (offset >= size_) return 0;
    byteAt(offset);
    const qsizetype inHeld = offset - from_;
    if (inHeld < 0 || inHeld >= held_.size()) return 0;
    const char *bytes = held_.data() + inHeld;
    const qsizetype most = std::min(text.size(), held_.size() - inHeld);
    const char16_t *chars = text.utf16();
    qsizetype n = 0;
    while (n < most) {
      const char b = bytes[n];
      if (b == '\r' || b == '\n' || decoded_[uchar(b)] != chars[n]) break;
      ++n;
    }
    return n;
  }

  // The same backwards: how many of `text`'s last characters the bytes
  // that end at `end` hold as they are, within the stretch at hand and back
  // to a line break.
  qsizetype plainMatchBefore(qsizetype end, QStringView text) {
    if (end <= 0 || end > size_) return 0;
    byteAt(end - 1);
    const qsizetype inHeld = end - from_;
    if (inHeld <= 0 || inHeld > held_.size()) return 0;
    const char *bytes = held_.data() + inHeld;
    const qsizetype most = std::min(text.size(), inHeld);
    const char16_t *chars = text.utf16() + text.size();
    qsizetype n = 0;
    while (n < most) {
      const char b = bytes[-1 - n];
      if (b == '\r' || b == '\n' || decoded_[uchar(b)] != chars[-1 - n]) break;
      ++n;
    }
    return n;
  }

private:
  char byteAt(qsizetype offset) {
    if (offset < from_ || offset - from_ >= held_.size()) {
      const ByteStretch s = bytes_.stretchAt(offset);
      from_ = s.from;
      held_ = s.bytes;
      if (offset < from_ || offset - from_ >= held_.size()) return '\0';
    }
    return held_[offset - from_];
  }

  // Each byte's character, as the codec decodes it.
  static const std::array<char16_t, 256> &decodedBytes() {
    static const std::array<char16_t, 256> table = [] {
      std::array<char, 256> every{};
      for (int b = 0; b < 256; ++b) every[size_t(b)] = char(b);
      std::array<char16_t, 256> t{};
      ansi::decodeInto(t.data(), every.data(), 256);
      return t;
    }();
    return table;
  }

  NotesBytes &bytes_;
  qsizetype size_;
  qsizetype from_ = 0;
  QByteArrayView held_;
  const std::array<char16_t, 256> &decoded_;
};

void writeNotesFileBytes(QStringView boxText, const ByteSink &sink) {
  const QByteArray bytes = ansi::encode(notesWithCrLf(boxText.toString()));
  sink(bytes.constData(), bytes.size());
}

} // namespace

qsizetype NotesText::byteAt(qsizetype position) const {
  return position + (std::lower_bound(crLfAt.cbegin(), crLfAt.cend(), position) - crLfAt.cbegin());
}

NotesText notesTextOf(const QByteArray &fileBytes) {
  NotesText n;
  n.text.reserve(fileBytes.size()); // one character per byte, one fewer per CR LF
  appendNotesText(n.text, fileBytes.constData(), fileBytes.size(), &n.crLfAt);
  return n;
}

void appendNotesText(QString &text, const char *bytes, qsizetype size, QVector<qsizetype> *crLfAt) {
  for (qsizetype from = 0; from < size;) {
    const auto *cr = static_cast<const char *>(std::memchr(bytes + from, '\r', size_t(size - from)));
    const qsizetype end = cr ? cr - bytes : size;
    ansi::appendDecoded(text, bytes + from, end - from);
    if (end == size) break;
    const bool pair = lineBreakAt(bytes, size, end) == 2;
    if (pair && crLfAt) crLfAt->append(text.size());
    text.append(QLatin1Char('\n'));
    from = end + (pair ? 2 : 1);
  }
}

QString notesWithCrLf(const QString &boxText) {
  QString text = boxText;
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

QByteArray notesFileBytes(const QString &boxText) { return ansi::encode(notesWithCrLf(boxText)); }

void writeNotesFileBytes(const TextWalk &boxText, const ByteSink &sink) {
  boxText(WalkFrom::Start, [&](QStringView stretch) {
    writeNotesFileBytes(stretch, sink);
    return true;
  });
}

std::optional<NotesEdit> notesEditOf(NotesBytes &original, const TextWalk &edited) {
  FileCharacters file(original);
  const qsizetype fileSize = original.size();

  // The common start, in characters and in the file's bytes; the whole
  // walk gives the edited text's length.
  qsizetype head = 0;
  qsizetype keptHead = 0;
  qsizetype editedSize = 0;
  bool differs = false;
  edited(WalkFrom::Start, [&](QStringView stretch) {
    editedSize += stretch.size();
    for (qsizetype i = 0; !differs && i < stretch.size();) {
      const qsizetype plain = file.plainMatch(keptHead, stretch.sliced(i));
      head += plain;
      keptHead += plain;
      i += plain;
      if (i == stretch.size()) break;
      if (keptHead == fileSize) {
        differs = true;
        break;
      }
      const auto [c, bytes] = file.at(keptHead);
      if (c != stretch[i]) {
        differs = true;
        break;
      }
      ++head;
      keptHead += bytes;
      ++i;
    }
    return true;
  });
  if (keptHead == fileSize && head == editedSize) return std::nullopt;

  // The common end, no longer than what is left of either text: the box's
  // characters after the common start, the file's bytes after its bytes.
  const qsizetype tailMost = editedSize - head;
  qsizetype tail = 0;
  qsizetype keptTail = fileSize;
  edited(WalkFrom::End, [&](QStringView stretch) {
    for (qsizetype i = stretch.size(); i > 0;) {
      if (tail == tailMost || keptTail == keptHead) return false;
      // Never back into the common start: no more characters than are left
      // of the box's text, nor than bytes are left of the file's.
      const qsizetype room = std::min({i, tailMost - tail, keptTail - keptHead});
      const qsizetype plain = file.plainMatchBefore(keptTail, stretch.sliced(i - room, room));
      tail += plain;
      keptTail -= plain;
      i -= plain;
      if (i == 0 || tail == tailMost || keptTail == keptHead) continue;
      const auto [c, bytes] = file.before(keptTail);
      if (c != stretch[i - 1]) return false;
      ++tail;
      keptTail -= bytes;
      --i;
    }
    return true;
  });
  // Only a file that changed under the walk can end up here.
  keptTail = std::max(keptTail, keptHead);
  return NotesEdit{keptHead, keptTail, head, editedSize - tail};
}

namespace {

// The byte at `offset`, which lies within the file.
char byteOf(NotesBytes &bytes, qsizetype offset) {
  const ByteStretch s = bytes.stretchAt(offset);
  return offset - s.from < s.bytes.size() ? s.bytes[offset - s.from] : '\0';
}

// The line breaks of two bytes (CR LF) wholly within `size` bytes, sixteen
// bytes at a time where the processor can. Each of the sixteen lanes counts
// its own pairs, summed before a lane's byte could overflow: a count of set
// bits would be a call per step on processors the program is built for.
qsizetype pairsIn(const char *bytes, qsizetype size) {
  qsizetype pairs = 0;
  qsizetype i = 1;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  while (i + 16 <= size) {
    __m128i lanes = zero;
    for (int step = 0; step < 255 && i + 16 <= size; ++step, i += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i - 1));
      lanes = _mm_sub_epi8(lanes, _mm_and_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(before, cr)));
    }
    const __m128i sums = _mm_sad_epu8(lanes, zero);
    pairs += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
  }
#endif
  for (; i < size; ++i) pairs += (bytes[i] == '\n') & (bytes[i - 1] == '\r');
  return pairs;
}

// How many bytes the file's first `characters` characters take (a CR LF is
// one), a stretch at a time; nothing when it has fewer.
std::optional<qsizetype> bytesOfFirst(NotesBytes &bytes, qsizetype characters) {
  qsizetype at = 0;
  while (characters > 0) {
    if (at >= bytes.size()) return std::nullopt;
    const ByteStretch s = bytes.stretchAt(at);
    const qsizetype inHeld = at - s.from, held = s.bytes.size() - inHeld;
    if (held <= 0) return std::nullopt;
    const char *from = s.bytes.data() + inHeld;
    // A CR that ends the stretch may pair with the next one's LF: it goes alone.
    const qsizetype whole = from[held - 1] == '\r' ? held - 1 : held;
    if (whole == 0) {
      --characters;
      at += at + 1 < bytes.size() && byteOf(bytes, at + 1) == '\n' ? 2 : 1;
      continue;
    }
    const qsizetype inStretch = whole - pairsIn(from, whole);
    if (inStretch <= characters) {
      at += whole;
      characters -= inStretch;
      continue;
    }
    qsizetype i = 0;
    for (; characters > 0; --characters) i += from[i] == '\r' && i + 1 < held && from[i + 1] == '\n' ? 2 : 1;
    at += i;
  }
  return at;
}

// The same for the file's last `characters` characters.
std::optional<qsizetype> bytesOfLast(NotesBytes &bytes, qsizetype characters) {
  qsizetype at = bytes.size();
  while (characters > 0) {
    if (at <= 0) return std::nullopt;
    const ByteStretch s = bytes.stretchAt(at - 1);
    const qsizetype held = at - s.from;
    if (held <= 0 || held > s.bytes.size()) return std::nullopt;
    const char *start = s.bytes.data();
    // A LF that starts the stretch may pair with the one before's CR: it goes alone.
    const qsizetype skip = start[0] == '\n' ? 1 : 0;
    const qsizetype whole = held - skip;
    if (whole == 0) {
      --characters;
      at -= at >= 2 && byteOf(bytes, at - 2) == '\r' ? 2 : 1;
      continue;
    }
    const qsizetype inStretch = whole - pairsIn(start + skip, whole);
    if (inStretch <= characters) {
      at -= whole;
      characters -= inStretch;
      continue;
    }
    qsizetype j = held;
    for (; characters > 0; --characters) j -= start[j - 1] == '\n' && j - 2 >= skip && start[j - 2] == '\r' ? 2 : 1;
    at = s.from + j;
  }
  return bytes.size() - at;
}

} // namespace

std::optional<NotesEdit> notesEditOf(NotesBytes &original, const TextWalk &edited,
                                     const std::optional<UntouchedEnds> &untouched) {
  if (!untouched) return notesEditOf(original, edited);
  const std::optional<qsizetype> head = bytesOfFirst(original, untouched->head);
  const std::optional<qsizetype> tail = bytesOfLast(original, untouched->tail);
  if (!head || !tail || *head > original.size() - *tail) return notesEditOf(original, edited);
  const NotesEdit edit{*head, original.size() - *tail, untouched->head, untouched->size - untouched->tail};
  if (edit.keptHead == edit.keptTail && edit.typedFrom == edit.typedTo) return std::nullopt;
  return edit;
}

bool writeEditedNotes(NotesBytes &original, const NotesEdit &edit, const TextWalk &edited, const ByteSink &sink) {
  const auto kept = [&sink](QByteArrayView bytes) { sink(bytes.data(), bytes.size()); };
  if (!original.walk(0, edit.keptHead, kept)) return false;
  qsizetype at = 0;
  edited(WalkFrom::Start, [&](QStringView stretch) {
    const qsizetype from = std::max(edit.typedFrom - at, qsizetype(0));
    const qsizetype to = std::min(edit.typedTo - at, stretch.size());
    if (from < to) writeNotesFileBytes(stretch.mid(from, to - from), sink);
    at += stretch.size();
    return at < edit.typedTo;
  });
  return original.walk(edit.keptTail, original.size(), kept);
}

std::optional<QByteArray> editedNotesBytes(const QByteArray &original, const TextWalk &edited) {
  NotesBytes bytes(original);
  const std::optional<NotesEdit> edit = notesEditOf(bytes, edited);
  if (!edit) return std::nullopt;
  QByteArray saved;
  saved.reserve(edit->keptHead + (original.size() - edit->keptTail));
  writeEditedNotes(bytes, *edit, edited, [&saved](const char *b, qint64 n) { saved.append(b, n); });
  return saved;
}
