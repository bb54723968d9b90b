#include "editor/notes_text.h"

#include "store/ansi_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// How long the line break at `at` is: 2 for CR LF, 1 for a lone CR or LF,
// 0 for another byte. Each is one line feed in the box.
qsizetype lineBreakAt(const char *bytes, qsizetype size, qsizetype at) {
  if (bytes[at] == '\n') return 1;
  if (bytes[at] != '\r') return 0;
  return at + 1 < size && bytes[at + 1] == '\n' ? 2 : 1;
}

// The same for the line break that ends at `end`. A LF after a CR is always
// the end of a pair, so the characters read backwards are those read forwards.
qsizetype lineBreakBefore(const char *bytes, qsizetype end) {
  if (bytes[end - 1] == '\r') return 1;
  if (bytes[end - 1] != '\n') return 0;
  return end >= 2 && bytes[end - 2] == '\r' ? 2 : 1;
}

// The notes file's bytes read as the box's characters, one at a time from
// either end, each with the number of bytes it came from.
class FileCharacters {
public:
  explicit FileCharacters(const QByteArray &bytes)
      : bytes_(bytes.constData()), size_(bytes.size()), decoded_(decodedBytes()) {}

  std::pair<QChar, qsizetype> at(qsizetype offset) const {
    if (const qsizetype lineBreak = lineBreakAt(bytes_, size_, offset)) return {QLatin1Char('\n'), lineBreak};
    return {QChar(decoded_[uchar(bytes_[offset])]), 1};
  }
  std::pair<QChar, qsizetype> before(qsizetype end) const {
    if (const qsizetype lineBreak = lineBreakBefore(bytes_, end)) return {QLatin1Char('\n'), lineBreak};
    return {QChar(decoded_[uchar(bytes_[end - 1])]), 1};
  }
  // How many characters the box shows for the whole file.
  qsizetype count() const {
    qsizetype pairs = 0;
    for (const char *cr = bytes_; (cr = static_cast<const char *>(std::memchr(cr, '\r', size_t(bytes_ + size_ - cr))));) {
      if (lineBreakAt(bytes_, size_, cr - bytes_) == 2) ++pairs;
      ++cr;
    }
    return size_ - pairs;
  }

private:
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

  const char *bytes_;
  qsizetype size_;
  const std::array<char16_t, 256> &decoded_;
};

void appendNotesFileBytes(QByteArray &to, QStringView boxText) {
  to += ansi::encode(notesWithCrLf(boxText.toString()));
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

QByteArray notesFileBytes(const TextWalk &boxText) {
  QByteArray bytes;
  boxText(WalkFrom::Start, [&](QStringView stretch) {
    appendNotesFileBytes(bytes, stretch);
    return true;
  });
  return bytes;
}

std::optional<QByteArray> editedNotesBytes(const QByteArray &original, const TextWalk &edited) {
  const FileCharacters file(original);

  // The common start, in characters and in the file's bytes; the whole
  // walk gives the edited text's length.
  qsizetype head = 0;
  qsizetype keptHead = 0;
  qsizetype editedSize = 0;
  bool differs = false;
  edited(WalkFrom::Start, [&](QStringView stretch) {
    editedSize += stretch.size();
    for (qsizetype i = 0; !differs && i < stretch.size(); ++i) {
      if (keptHead == original.size()) {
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
    }
    return true;
  });
  const qsizetype loadedSize = file.count();
  if (head == loadedSize && head == editedSize) return std::nullopt;

  // The common end, no longer than what is left of the shorter text.
  const qsizetype tailMost = std::min(loadedSize, editedSize) - head;
  qsizetype tail = 0;
  qsizetype keptTail = original.size();
  edited(WalkFrom::End, [&](QStringView stretch) {
    for (qsizetype i = stretch.size(); i > 0; --i) {
      if (tail == tailMost) return false;
      const auto [c, bytes] = file.before(keptTail);
      if (c != stretch[i - 1]) return false;
      ++tail;
      keptTail -= bytes;
    }
    return true;
  });

  QByteArray saved;
  saved.reserve(keptHead + (original.size() - keptTail));
  saved.append(original.constData(), keptHead);
  const qsizetype typedEnd = editedSize - tail;
  qsizetype at = 0;
  edited(WalkFrom::Start, [&](QStringView stretch) {
    const qsizetype from = std::max(head - at, qsizetype(0));
    const qsizetype to = std::min(typedEnd - at, stretch.size());
    if (from < to) appendNotesFileBytes(saved, stretch.mid(from, to - from));
    at += stretch.size();
    return at < typedEnd;
  });
  saved.append(original.constData() + keptTail, original.size() - keptTail);
  return saved;
}
