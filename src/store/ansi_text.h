#pragma once
// Text as the data files hold it: one Windows-1252 byte per character, fields
// of a fixed width padded with spaces. This is the only place where bytes on
// disk become characters and back.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace ansi {

constexpr int kFieldWidth = 60;

QString decode(const QByteArray &bytes);
QString decode(const char *bytes, qsizetype size);
// Decodes `size` bytes into room for as many characters.
void decodeInto(char16_t *out, const char *bytes, qsizetype size);
// Whether the kFieldWidth bytes of a stored field are all spaces.
bool isBlankField(const char *bytes);
// Decodes the kFieldWidth bytes of a stored field.
void decodeField(char16_t *out, const char *bytes);
// Decodes onto the end of `text`, which may have room reserved for it.
void appendDecoded(QString &text, const char *bytes, qsizetype size);
// Decoding takes 32 bytes at a step where the processor can, else 16. The
// choice is made when the program starts; tests turn the wider steps off
// (false) and on again to check both ways. True when they are in use.
bool useWideRuns(bool wanted);

// Characters Windows-1252 cannot hold become '?'; callers that take typed
// text check canEncode first so that a field is never changed behind the
// user's back.
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

// A stored text field: cut to `width` characters, padded with spaces.
QByteArray field(const QString &text, int width = kFieldWidth);
// The same, written into `to`, which has room for `width` bytes.
void writeField(char *to, QStringView text, int width = kFieldWidth);
QString padded(const QString &text, int width = kFieldWidth);

// An empty stored field: all spaces. Blank fields are most of a record's;
// they share one string instead of each holding its own.
QString blank(int width = kFieldWidth);

QString trimRight(const QString &text);
QString trimRight(QStringView text); // the same without a copy of the whole text first

// What a window shows of a stored text: it ends at the first character 0,
// as it would on Windows. Zero bytes come from a record cut short on disk.
QString shownText(const QString &stored);
// How many bytes of a stored field trimRight(shownText(...)) keeps, so that
// a reader decodes only those.
qsizetype shownSize(const char *field, qsizetype width = kFieldWidth);

} // namespace ansi
