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
  while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(button->text()) > room)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  button->setFont(f);
}
