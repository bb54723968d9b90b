/*
 * Normalises notes text for a NOTE property: every line end becomes one LF and control characters
 * are dropped; notesFromShown then writes each LF back as CR LF.
 */
#include "exchange/vcard_notes.h"

namespace vcard {

QString shownNotes(const QString &notes) {
  QString out;
  out.reserve(notes.size());
  for (qsizetype i = 0; i < notes.size(); ++i) {
    const char16_t c = notes[i].unicode();
    if (c == '\r') {
      // CR LF counts as one line end, so "a\r\nb" gives "a\nb".
      if (i + 1 < notes.size() && notes[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1Char('\n');
    } else if (c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0))) {
      out += QChar(c);
    }
  }
  return out;
}

QString notesFromShown(const QString &shown) {
  // Normalising first keeps an existing CR LF from becoming CR CR LF.
  QString withCrLf = shownNotes(shown);
  withCrLf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return withCrLf;
}

} // namespace vcard
