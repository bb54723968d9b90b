/*
 * Formats hex digits as capitalised pairs joined by colons.
 */
#include "ui/fingerprint_text.h"

#include <QStringList>

QString shownFingerprint(const QByteArray &hex) {
  QStringList pairs;
  // A lone last digit is dropped: "abc" gives "AB".
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) pairs << QString::fromLatin1(hex.mid(i, 2)).toUpper();
  return pairs.join(QLatin1Char(':'));
}
