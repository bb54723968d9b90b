/*
 * Reads and writes vCard property lines. splitLines walks the file's physical lines and joins
 * folded and quoted-printable continuations into one logical line. parseLogical splits each
 * logical line into group, upper-case name, parameters and the raw value bytes, taking common
 * words from one shared table. decodedValue then undoes the transfer encoding and charset, and
 * escapeText, unescapeText and splitUnescaped deal with the value's backslash escapes. On the way
 * out, foldedLine and its byte-level helpers cut a UTF-8 line into pieces ended by CR LF, each
 * after the first led by a space, whose total size mostFoldedSize bounds ahead of time.
 */
#include "exchange/vcard_lines.h"

#include "store/ansi_text.h"

#include <QStringDecoder>

#include <cstring>

namespace vcard {
namespace {

// flush drops a logical line made only of whitespace, so blank lines between cards produce no
// PropertyLine.
bool isBlank(QByteArrayView text) {
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
  return true;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Only the text side is upper-cased, so the needle must already be upper case; "quoted-printable"
// in any case then matches.
bool containsUpper(QByteArrayView text, QByteArrayView upperNeedle) {
  for (qsizetype i = 0; i + upperNeedle.size() <= text.size(); ++i) {
    qsizetype k = 0;
    while (k < upperNeedle.size() && upper(text[i + k]) == upperNeedle[k]) ++k;
    if (k == upperNeedle.size()) return true;
  }
  return false;
}

// Only the part before the first colon is searched, so a value that merely contains the word does
// not turn its line's trailing "=" into soft breaks.
bool headerSaysQuotedPrintable(QByteArrayView logical) {
  const qsizetype colon = logical.indexOf(':');
  return containsUpper(colon < 0 ? logical : logical.first(colon), "QUOTED-PRINTABLE");
}

QByteArray upperCopy(QByteArrayView text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = upper(text[i]);
  return out;
}

bool equalsUpper(QByteArrayView text, QByteArrayView upperWord) {
  if (text.size() != upperWord.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (upper(text[i]) != upperWord[i]) return false;
  return true;
}

// The names and parameters nearly every card repeats, held once: a line
// naming one shares it instead of allocating its own copy.
const QByteArray &sharedWord(QByteArrayView text, const QByteArray &fallback) {
  // Compared case-insensitively in this order, so "tel" returns the shared upper-case "TEL";
  // putting the frequent words first keeps the common lookups short.
  static const QByteArray kWords[] = {// The most frequent first.
                                      QByteArrayLiteral("TEL"),
                                      QByteArrayLiteral("X-ABLABEL"),
                                      QByteArrayLiteral("X-TELVARIN-ENTRY"),
                                      QByteArrayLiteral("EMAIL"),
                                      QByteArrayLiteral("FN"),
                                      QByteArrayLiteral("N"),
                                      QByteArrayLiteral("UID"),
                                      QByteArrayLiteral("VERSION"),
                                      QByteArrayLiteral("BEGIN"),
                                      QByteArrayLiteral("END"),
                                      QByteArrayLiteral("TYPE"),
                                      QByteArrayLiteral("PREF"),
                                      QByteArrayLiteral("NOTE"),
                                      QByteArrayLiteral("X-TELVARIN-PLACE"),
                                      QByteArrayLiteral("X-TELVARIN-COLOR"),
                                      QByteArrayLiteral("X-TELVARIN-NOTES"),
                                      QByteArrayLiteral("ORG"),
                                      QByteArrayLiteral("TITLE"),
                                      QByteArrayLiteral("ADR"),
                                      QByteArrayLiteral("CATEGORIES"),
                                      QByteArrayLiteral("PRODID"),
                                      QByteArrayLiteral("REV"),
                                      QByteArrayLiteral("ENCODING"),
                                      QByteArrayLiteral("CHARSET"),
                                      QByteArrayLiteral("VALUE")};
  for (const QByteArray &word : kWords)
    if (equalsUpper(text, word)) return word;
  return fallback;
}

// `text` in upper case, shared when it is one of the common words.
QByteArray upperWord(QByteArrayView text) {
  // A null array marks "not found": every shared word is non-empty, so a null result can only be
  // this fallback.
  static const QByteArray none;
  const QByteArray &shared = sharedWord(text, none);
  return shared.isNull() ? upperCopy(text) : shared;
}

// Calls `take` with each piece of `text` between `separator`s outside double quotes.
template <typename Take> void forEachOutsideQuotes(QByteArrayView text, char separator, Take take) {
  // Quotes only toggle the state and stay in the pieces. take is called once more for the tail, so
  // an empty text gives one empty piece and a trailing separator gives an empty last piece.
  bool quoted = false;
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == separator && !quoted) {
      take(text.sliced(from, i - from));
      from = i + 1;
    }
  }
  take(text.sliced(from));
}

qsizetype colonOutsideQuotes(QByteArrayView text) {
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == ':' && !quoted) return i;
  }
  return -1;
}

QByteArrayView unquoted(QByteArrayView value) {
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) return value.sliced(1, value.size() - 2);
  return value;
}

// Example: "item1.tel;type=CELL;PREF:+1 555" gives group ITEM1, the shared name TEL, parameters
// TYPE=CELL and TYPE=PREF, and value "+1 555". The group is cut at the name's last dot.
PropertyLine parseLogical(QByteArrayView logical, int lineNumber) {
  PropertyLine p;
  p.line = lineNumber;
  const qsizetype colon = colonOutsideQuotes(logical);
  if (colon < 0) return p; // no name: not a property
  p.value = logical.sliced(colon + 1).toByteArray();
  bool first = true;
  forEachOutsideQuotes(logical.first(colon), ';', [&p, &first](QByteArrayView piece) {
    if (first) {
      first = false;
      const QByteArrayView name = piece.trimmed();
      if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) {
        p.group = upperCopy(name.first(dot));
        p.name = upperWord(name.sliced(dot + 1));
      } else {
        p.name = upperWord(name);
      }
      return;
    }
    const QByteArrayView param = piece.trimmed();
    if (param.isEmpty()) return;
    const qsizetype eq = param.indexOf('=');
    if (eq < 0) {
      // 2.1 writes a parameter's value alone: TEL;CELL;PREF or NOTE;QUOTED-PRINTABLE.
      QByteArray bare = upperCopy(param);
      const bool encoding = bare == "QUOTED-PRINTABLE" || bare == "BASE64" || bare == "8BIT" || bare == "7BIT";
      p.params.append({upperWord(encoding ? "ENCODING" : "TYPE"), std::move(bare)});
    } else {
      // A named parameter's value keeps its case, with only whitespace and surrounding quotes
      // removed; paramValues upper-cases it later.
      p.params.append({upperWord(param.first(eq).trimmed()), unquoted(param.sliced(eq + 1).trimmed()).toByteArray()});
    }
  });
  return p;
}

bool isAscii(QByteArrayView bytes) {
  for (const char c : bytes)
    if (uchar(c) >= 0x80) return false;
  return true;
}

QString decodeWithCharset(const QByteArray &bytes, const QByteArray &charset) {
  // With no charset, pure ASCII is read as Latin-1, which gives ASCII bytes unchanged without
  // running a decoder.
  if (charset.isEmpty() && isAscii(bytes)) return QString::fromLatin1(bytes); // most values, and the quickest to decode
  const QByteArray name = charset.toUpper();
  // All of these names go to the record codec's decoder, so ISO-8859-1 and US-ASCII values are
  // read the same way as Windows-1252.
  if (name == "WINDOWS-1252" || name == "CP1252" || name == "ISO-8859-1" || name == "US-ASCII" || name == "LATIN1")
    return ansi::decode(bytes);
  // Any other named charset is tried with QStringDecoder; an unknown name or a decoding error
  // falls through to the UTF-8 path below instead of failing.
  if (!name.isEmpty() && name != "UTF-8" && name != "UTF8") {
    QStringDecoder decoder(name.constData());
    if (decoder.isValid()) {
      QString text = decoder(bytes);
      if (!decoder.hasError()) return text;
    }
  }
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  // Invalid UTF-8 is read again in full through ansi::decode rather than kept with the decoder's
  // replacement characters.
  return utf8.hasError() ? ansi::decode(bytes) : text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

} // namespace

// Every parameter of that name counts, so TYPE=HOME;TYPE=WORK,PREF gives HOME, WORK and PREF.
// paramName must already be upper case, as parseLogical stores names.
QByteArrayList PropertyLine::paramValues(const QByteArray &paramName) const {
  QByteArrayList values;
  for (const auto &[n, v] : params)
    if (n == paramName)
      forEachOutsideQuotes(v, ',',
                           [&values](QByteArrayView part) { values.append(upperCopy(unquoted(part.trimmed()))); });
  return values;
}

// A 2.1 bare CELL matches hasType("CELL") because parseLogical files it under TYPE.
bool PropertyLine::hasParamValue(QByteArrayView paramName, QByteArrayView upperValue) const {
  bool found = false;
  for (const auto &[n, v] : params)
    if (n == paramName)
      forEachOutsideQuotes(
          v, ',', [&](QByteArrayView part) { found = found || equalsUpper(unquoted(part.trimmed()), upperValue); });
  return found;
}

bool PropertyLine::hasType(QByteArrayView type) const { return hasParamValue("TYPE", type); }

bool PropertyLine::isQuotedPrintable() const { return hasParamValue("ENCODING", "QUOTED-PRINTABLE"); }

// Both the 3.0 spelling "B" and the 2.1 spelling "BASE64" count.
bool PropertyLine::isBase64() const { return hasParamValue("ENCODING", "B") || hasParamValue("ENCODING", "BASE64"); }

QList<PropertyLine> splitLines(QByteArrayView file) {
  QList<PropertyLine> lines;
  lines.reserve(16); // a card's worth, grown when more
  // A logical line is the file's own bytes until a continuation joins
  // another physical line to it; only then is it copied.
  QByteArrayView logical;
  QByteArray joined;
  bool isJoined = false;
  int logicalStart = 0;
  bool logicalIsQp = false;
  const auto flush = [&] {
    const QByteArrayView whole = isJoined ? QByteArrayView(joined) : logical;
    if (!isBlank(whole)) lines.append(parseLogical(whole, logicalStart));
    logical = {};
    isJoined = false;
  };
  const auto join = [&](QByteArrayView more) {
    if (!isJoined) {
      joined = logical.toByteArray();
      isJoined = true;
    }
    joined.append(more);
  };
  const auto current = [&] { return isJoined ? QByteArrayView(joined) : logical; };
  // A UTF-8 byte-order mark at the very start is skipped; its line is still numbered 1.
  qsizetype at = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  int number = 0;
  while (at < file.size()) {
    // A line ends at CR LF, LF or a CR alone (as old Macs and some phones write).
    qsizetype end = at;
    while (end < file.size() && file[end] != '\n' && file[end] != '\r') ++end;
    const QByteArrayView physical = file.sliced(at, end - at);
    at = end + 1;
    // CR LF is consumed as one line end, so it counts as one line.
    if (end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n') ++at;
    ++number;
    // This check comes before the fold check, so a quoted-printable line ending in "=" takes the
    // next physical line whole, even one starting with a space, and the "=" is dropped. Example:
    // "NOTE;QUOTED-PRINTABLE:ab=" then "cd" gives the value "ab" followed by "cd".
    if (!current().isEmpty() && logicalIsQp && current().endsWith('=')) {
      join({});
      joined.chop(1); // a soft line break
      joined.append(physical);
    } else if (!current().isEmpty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
      join(physical.sliced(1));
    } else {
      // The previous logical line is parsed before this physical line starts the next one; the
      // flush after the loop handles the last line.
      flush();
      logical = physical;
      logicalStart = number;
      logicalIsQp = headerSaysQuotedPrintable(logical);
    }
  }
  flush();
  return lines;
}

// Checks the five bytes on each side of every colon, so "begin:vcard" counts in any case and
// anywhere, even inside a value, while "BEGIN : VCARD" with spaces does not.
qsizetype beginCount(QByteArrayView file) {
  const auto is = [](QByteArrayView text, QByteArrayView upperWord) {
    for (qsizetype i = 0; i < upperWord.size(); ++i)
      if (upper(text[i]) != upperWord[i]) return false;
    return true;
  };
  qsizetype count = 0;
  for (qsizetype at = file.indexOf(':'); at >= 0; at = file.indexOf(':', at + 1))
    if (at >= 5 && at + 6 <= file.size() && is(file.sliced(at - 5, 5), "BEGIN") && is(file.sliced(at + 1, 5), "VCARD"))
      ++count;
  return count;
}

// Example: "=C3=A9" gives the bytes 0xC3 0xA9, which are left for the charset step. An "=" not
// followed by two hex digits is kept as it is.
QByteArray decodeQuotedPrintable(const QByteArray &bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '=' && i + 2 < bytes.size()) {
      const int high = hexDigit(bytes[i + 1]);
      const int low = hexDigit(bytes[i + 2]);
      if (high >= 0 && low >= 0) {
        out.append(char(high * 16 + low));
        i += 2;
        continue;
      }
    }
    if (c == '=' && i == bytes.size() - 1) break; // a soft break left at the very end
    out.append(c);
  }
  return out;
}

QString decodedValue(const PropertyLine &line) {
  // A line with no parameters has no encoding or CHARSET, so it goes straight to the charset step
  // with no charset named.
  if (line.params.isEmpty()) return decodeWithCharset(line.value, {}); // most lines: plain UTF-8
  QByteArray bytes = line.value;
  if (line.isQuotedPrintable()) bytes = decodeQuotedPrintable(bytes);
  else if (line.isBase64()) bytes = QByteArray::fromBase64(bytes);
  const QByteArrayList charsets = line.paramValues("CHARSET");
  // Only the first CHARSET value is used, upper-cased by paramValues.
  return decodeWithCharset(bytes, charsets.isEmpty() ? QByteArray() : charsets.front());
}

// CR LF and a lone CR each become one "\n", so text read back through unescapeText has LF line
// ends only. Example: "a,b" CR LF "c" becomes "a\,b\nc".
QString escapeText(const QString &text) {
  QString out;
  out.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
    case '\\': out += QLatin1String("\\\\"); break;
    case ',': out += QLatin1String("\\,"); break;
    case ';': out += QLatin1String("\\;"); break;
    case '\r':
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1String("\\n");
      break;
    case '\n': out += QLatin1String("\\n"); break;
    default: out += c;
    }
  }
  return out;
}

// A backslash before n or N is a line break; any other escaped character stands for itself, and a
// backslash at the very end is kept.
QString unescapeText(const QString &text) {
  if (!text.contains(QLatin1Char('\\'))) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\\') && i + 1 < text.size()) {
      const QChar next = text[++i];
      if (next == QLatin1Char('n') || next == QLatin1Char('N')) out += QLatin1Char('\n');
      else out += next;
    } else {
      out += c;
    }
  }
  return out;
}

// Example with ';': "Doe;John\;Jr" splits into "Doe" and "John;Jr". The escaped pair is skipped
// while splitting and undone per part; the result always has at least one part.
QStringList splitUnescaped(const QString &text, QChar separator) {
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\\') && i + 1 < text.size()) {
      ++i; // an escaped character never separates
    } else if (c == separator) {
      parts.append(unescapeText(text.sliced(from, i - from)));
      from = i + 1;
    }
  }
  parts.append(unescapeText(text.sliced(from)));
  return parts;
}

QByteArray foldedLine(const QString &line) {
  const QByteArray utf8 = line.toUtf8();
  QByteArray out;
  out.reserve(utf8.size() + utf8.size() / 37 + 2);
  appendFoldedLine(out, utf8);
  return out;
}

void appendFoldedLine(QByteArray &out, QByteArrayView utf8) {
  // Resized, not reserved: `out` grows line by line, and its own growth is
  // what keeps that linear.
  const qsizetype start = out.size();
  // Growing to the worst case first lets writeFoldedLine store without checks; the second resize
  // cuts back to what it wrote.
  out.resize(start + mostFoldedSize(utf8.size()));
  out.resize(writeFoldedLine(out.data() + start, utf8.data(), utf8.size()) - out.constData());
}

// Every piece after the first holds at least kFoldOctets - 4 octets (a
// character has four at most) and costs three more: CR LF and the space.
qsizetype mostFoldedSize(qsizetype octets) { return octets + 3 * (octets / (kFoldOctets - 4) + 2); }

// The first piece may hold kFoldOctets octets and each later one 74, since its leading space
// counts toward the 75. Example: 160 ASCII octets become pieces of 75, 74 and 11, each ended with
// CR LF.
char *writeFoldedLine(char *to, const char *utf8, qsizetype size) {
  qsizetype at = 0;
  int room = kFoldOctets;
  while (true) {
    qsizetype take = std::min<qsizetype>(room, size - at);
    // Never cut between the bytes of one character, which has four at most:
    // bytes that are not UTF-8 are cut where they must be.
    const qsizetype least = take - 3;
    while (at + take < size && take > least && (uchar(utf8[at + take]) & 0xC0) == 0x80) --take;
    std::memcpy(to, utf8 + at, size_t(take));
    to += take;
    at += take;
    *to++ = '\r';
    *to++ = '\n';
    // The last piece gets CR LF but no following space, so an empty line writes only CR LF.
    if (at >= size) break;
    *to++ = ' ';
    room = kFoldOctets - 1;
  }
  return to;
}

} // namespace vcard
