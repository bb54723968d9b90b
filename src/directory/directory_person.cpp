/*
 * Turns a raw directory entry into a DirectoryPerson of showable text, looking each attribute up
 * by name without regard to case. Name, email, organisation and title take the first value that
 * yields text. Numbers gather every value of every number attribute, in order, with duplicates
 * dropped. shownDirectoryText does the decoding and cleaning.
 */
#include "directory/directory_person.h"

#include <QStringDecoder>

#include <optional>

namespace {

// Marks that change the direction text runs in, or hide characters.
bool isDirectionMark(char32_t c) {
  return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x200b || c == 0xfeff;
}

const QList<QByteArray> *valuesOf(const DirectoryRawEntry &entry, const QString &attribute) {
  if (attribute.isEmpty()) return nullptr;
  for (const auto &[name, values] : entry.attributes)
    if (QString::fromLatin1(name).compare(attribute, Qt::CaseInsensitive) == 0) return &values;
  return nullptr;
}

QString firstOf(const DirectoryRawEntry &entry, const QString &attribute) {
  if (const QList<QByteArray> *values = valuesOf(entry, attribute))
    for (const QByteArray &v : *values)
      if (const QString text = shownDirectoryText(v); !text.isEmpty()) return text;
  return {};
}

} // namespace

QString shownDirectoryText(const QByteArray &value, int most) {
  // A value cut at its longest may end in the middle of a character: up to
  // three bytes of the end may be the start of one.
  std::optional<QString> decoded;
  // Tries the whole value, then the value without its last one, two and three bytes. The first
  // version that decodes without error is used, so a value cut inside a character still shows. A
  // value that fails all tries gives empty. The size bound keeps the chop from exceeding the
  // value.
  for (qsizetype drop = 0; !decoded && drop < 4 && drop <= value.size(); ++drop) {
    QStringDecoder strict(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = strict.decode(value.chopped(drop));
    if (!strict.hasError()) decoded = text;
  }
  if (!decoded) return {};
  QString shown;
  for (const char32_t c : decoded->toUcs4()) {
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || isDirectionMark(c)) {
      // Tabs and line breaks become spaces so the words around them stay apart; simplified() then
      // collapses runs of spaces.
      if (c == '\t' || c == '\n' || c == '\r') shown += QLatin1Char(' ');
      continue;
    }
    shown += QString::fromUcs4(&c, 1);
  }
  shown = shown.simplified();
  if (shown.size() > most) shown = shown.left(most);
  return shown;
}

DirectoryPerson directoryPersonOf(const DirectoryRawEntry &entry, const DirectoryAttributes &attributes) {
  DirectoryPerson person;
  person.name = firstOf(entry, attributes.name);
  for (const QString &attribute : attributes.numbers)
    if (const QList<QByteArray> *values = valuesOf(entry, attribute))
      for (const QByteArray &v : *values)
        if (const QString number = shownDirectoryText(v, 60); !number.isEmpty() && !person.numbers.contains(number))
          person.numbers << number;
  person.email = firstOf(entry, attributes.email);
  person.organisation = firstOf(entry, attributes.organisation);
  person.title = firstOf(entry, attributes.title);
  return person;
}
