#pragma once
// The line level of a vCard file (RFC 6350, RFC 2426 and the older 2.1
// form): folding, property lines with their groups and parameters, value
// escaping, QUOTED-PRINTABLE and the charsets phones still write.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace vcard {

// One logical line: "[group.]NAME[;param...]:value", unfolded, the value
// still in its file bytes.
struct PropertyLine {
  int line = 0;                                // the file line it starts on, from 1
  QByteArray group;                            // upper case, without the dot
  QByteArray name;                             // upper case
  QList<QPair<QByteArray, QByteArray>> params; // names upper case; a 2.1 bare parameter is named TYPE
  QByteArray value;

  // All values of a parameter, split at commas, upper case.
  QByteArrayList paramValues(const QByteArray &paramName) const;
  // Whether one of them is `upperValue`, asked without making the list.
  bool hasParamValue(QByteArrayView paramName, QByteArrayView upperValue) const;
  bool hasType(QByteArrayView type) const;
  bool isQuotedPrintable() const;
  bool isBase64() const;
};

// Splits a file into unfolded property lines. A byte-order mark, LF-only or CR-only
// line ends, folded lines (a leading space or tab) and the soft line breaks
// of QUOTED-PRINTABLE values are handled; a line with no colon is kept with
// an empty name so that the reader can count it.
QList<PropertyLine> splitLines(QByteArrayView file);

// How often "BEGIN:VCARD" stands in the file, in any mix of cases: what a
// reader makes room for ahead of its cards.
qsizetype beginCount(QByteArrayView file);

// The value as text: QUOTED-PRINTABLE and BASE64 undone, then decoded with
// its CHARSET (UTF-8 when none is given; bytes that are not UTF-8 are read
// as Windows-1252, which old phones wrote without saying so).
QString decodedValue(const PropertyLine &line);

// Text escaping: backslash, comma, semicolon and line ends.
QString escapeText(const QString &text);
QString unescapeText(const QString &text);
// Splits a structured or list value at unescaped `separator`s, unescaping each part.
QStringList splitUnescaped(const QString &text, QChar separator);

QByteArray decodeQuotedPrintable(const QByteArray &bytes);

// The most octets of a physical line, without its CR LF.
inline constexpr int kFoldOctets = 75;

// A property line in UTF-8, folded at 75 octets (never inside a character)
// and ended with CR LF.
QByteArray foldedLine(const QString &line);
// The same for a line already in UTF-8, appended to `out`.
void appendFoldedLine(QByteArray &out, QByteArrayView utf8);
// The same written at `to`, which has room for mostFoldedSize(size) octets;
// returns the end of what was written.
char *writeFoldedLine(char *to, const char *utf8, qsizetype size);
qsizetype mostFoldedSize(qsizetype octets);

} // namespace vcard
