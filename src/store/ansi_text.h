#pragma once
// Text as the data files hold it: one Windows-1252 byte per character, fields
// of a fixed width padded with spaces. This is the only place where bytes on
// disk become characters and back.

#include <QByteArray>
#include <QString>

namespace ansi {

constexpr int kFieldWidth = 60;

QString decode(const QByteArray &bytes);
// Characters Windows-1252 cannot hold become '?'; callers that take typed
// text check canEncode first so that a field is never changed behind the
// user's back.
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

// A stored text field: cut to `width` characters, padded with spaces.
QByteArray field(const QString &text, int width = kFieldWidth);
QString padded(const QString &text, int width = kFieldWidth);

// An empty stored field: all spaces.
inline QString blank(int width = kFieldWidth) { return QString(width, QLatin1Char(' ')); }

QString trimRight(const QString &text);

// What a window shows of a stored text: it ends at the first character 0,
// as it would on Windows. Zero bytes come from a record cut short on disk.
QString shownText(const QString &stored);

} // namespace ansi
