#include "dialing/number_to_dial.h"

#include "ui/number_filter.h"

namespace {
// How vCard files and phones write an extension after the number.
const QLatin1String kExtensionMark(";ext=");
} // namespace

QString numberToDial(const QString &number, const QString &internationalPrefix) {
  QString text = number.trimmed();
  // The extension's digits would otherwise run on from the number's, and a
  // different number would be dialled: the modem waits at a pause first.
  QString extension;
  if (const qsizetype at = text.indexOf(kExtensionMark, 0, Qt::CaseInsensitive); at >= 0) {
    extension = dialableCharacters(text.mid(at + kExtensionMark.size()).section(QLatin1Char(';'), 0, 0));
    text = text.left(at).trimmed();
  }
  const QString main = text.startsWith(QLatin1Char('+')) ? internationalPrefix + dialableCharacters(text.mid(1))
                                                         : dialableCharacters(text);
  return extension.isEmpty() ? main : main + QLatin1Char(',') + extension;
}
