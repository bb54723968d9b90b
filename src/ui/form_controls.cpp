/*
 * Builds the shared dialog pieces, each placed in twips through placed: a bold caption font and
 * labels in it, filled backgrounds and the focus-holding panel.
 */
#include "ui/form_controls.h"

#include "ui/colours.h"
#include "ui/fonts.h"

#include <QFrame>
#include <QLabel>

QFont fieldLabelFont() {
  QFont f = dialogFont();
  f.setPointSizeF(7.8);
  f.setBold(true);
  return f;
}

QLabel *fieldLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
  auto *label = placed(new QLabel(caption, parent), name, twips);
  label->setFont(fieldLabelFont());
  return label;
}

void setBackground(QWidget *w, Colour colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, toQColor(colour));
  // Text is fixed to black, so the palette's own text colour does not apply.
  p.setColor(QPalette::WindowText, Qt::black);
  w->setPalette(p);
  // Without this a child widget does not paint its palette's Window colour.
  w->setAutoFillBackground(true);
}

QFrame *holdFocusPanel(QWidget *parent, const QRect &twips) {
  auto *panel = placed(new QFrame(parent), QStringLiteral("Holdfocus"), twips);
  // Given the focus from code only: out of the Tab chain.
  panel->setFocusPolicy(Qt::NoFocus);
  return panel;
}
