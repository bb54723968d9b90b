/*
 * Builds the dialog font, 8 points over a list of fallback faces, and a 7-point variant that tries
 * Small Fonts first.
 */
#include "mainwindow/fonts.h"

#include <QStringList>

QFont dialogFont() {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("Nimbus Sans")});
  f.setPointSize(8);
  return f;
}

QFont smallFont() {
  QFont f = dialogFont();
  f.setFamilies(QStringList{QStringLiteral("Small Fonts")} + f.families());
  f.setPointSize(7);
  return f;
}
