#include "dialing/number_to_dial.h"

#include "ui/number_filter.h"

QString numberToDial(const QString &number, const QString &internationalPrefix) {
  const QString text = number.trimmed();
  if (text.startsWith(QLatin1Char('+'))) return internationalPrefix + dialableCharacters(text.mid(1));
  return dialableCharacters(text);
}
