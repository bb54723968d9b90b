/*
 * Makes outside text fit the record codec and a field width. fitText keeps text that encodes whole
 * as it is; otherwise it walks it code point by code point, keeping each that encodes and asking
 * plainForm for the rest. plainForm tries the accent-free compatibility decomposition first, then
 * the fixed table, then gives "?". The cut to the width comes last.
 */
#include "exchange/plain_text.h"

#include "store/ansi_text.h"

#include <QList>
#include <QStringView>

namespace {

// Letters that have no decomposition to a plain letter but an obvious one.
constexpr std::pair<char32_t, const char *> kPlainForms[] = {
    {U'Ł', "L"}, {U'ł', "l"},  {U'Đ', "D"},  {U'đ', "d"},  {U'Ħ', "H"},     {U'ħ', "h"}, {U'ı', "i"}, {U'Ŀ', "L"},
    {U'ŀ', "l"}, {U'ŉ', "'n"}, {U'Ŋ', "N"},  {U'ŋ', "n"},  {U'Ŧ', "T"},     {U'ŧ', "t"}, {U'ſ', "s"}, {U'ƒ', "f"},
    {U'Ə', "E"}, {U'ə', "e"},  {U'ĸ', "k"},  {U'Ĳ', "IJ"}, {U'ĳ', "ij"},    {U'‐', "-"}, {U'‑', "-"}, {U'‒', "-"},
    {U'−', "-"}, {U'′', "'"},  {U'″', "\""}, {U'‹', "<"},  {U'\u00A0', " "}};

bool encodable(const QString &s) { return ansi::canEncode(s); }

QString plainForm(char32_t c) {
  const QString one = QString::fromUcs4(&c, 1);
  // The compatibility decomposition without its accents: "é" → "e", "ﬁ" → "fi".
  QString plain;
  for (const QChar ch : one.normalized(QString::NormalizationForm_KD))
    if (ch.category() != QChar::Mark_NonSpacing && ch.category() != QChar::Mark_SpacingCombining &&
        ch.category() != QChar::Mark_Enclosing)
      plain += ch;
  // The decomposition is taken only when it changed the character and all of it encodes. "Ł" has
  // no decomposition and comes back as itself, so it falls through to the table.
  if (!plain.isEmpty() && plain != one && encodable(plain)) return plain;
  for (const auto &[from, to] : kPlainForms)
    if (from == c) return QString::fromUtf8(to);
  return QStringLiteral("?");
}

} // namespace

FittedText fitText(const QString &text, int width) {
  FittedText fitted;
  if (encodable(text)) {
    fitted.text = text;
  } else {
    fitted.replaced = true;
    fitted.text.reserve(text.size());
    // Going by code points judges a character outside the BMP whole, not as two surrogates.
    for (const char32_t c : text.toUcs4()) {
      const QString one = QString::fromUcs4(&c, 1);
      fitted.text += encodable(one) ? one : plainForm(c);
    }
  }
  // The width counts UTF-16 units after replacement, so "ﬁ" becoming "fi" can push text over the
  // room.
  if (width >= 0 && fitted.text.size() > width) {
    fitted.text.truncate(width);
    fitted.cut = true;
  }
  return fitted;
}
