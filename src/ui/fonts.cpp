#include "ui/fonts.h"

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

#include <QAbstractButton>
#include <QFontMetrics>

void fitCaption(QAbstractButton *button) {
  QFont f = button->font();
  const int room = button->width() - 6; // the button's own frame and margin
  // A mnemonic's "&" is drawn as the underline of the letter after it.
  QString shown = button->text();
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QChar(1), QLatin1Char('&'));
  while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(shown) > room) f.setPointSizeF(f.pointSizeF() - 0.5);
  button->setFont(f);
}
