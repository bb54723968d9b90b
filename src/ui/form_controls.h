#pragma once
// Building blocks shared by the program's dialogs: the bold captions over
// fields and plain filled backgrounds.

#include "platform/desktop/twips.h"
#include "store/records.h"
#include "ui/placed.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// The bold caption font of the field labels.
QFont fieldLabelFont();
QLabel *fieldLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
// A filled background in `colour` with black text.
void setBackground(QWidget *w, Colour colour);
// The window's invisible focus holder, Holdfocus, placed outside what is
// seen: a button that acted hands it the focus so that no focus frame stays.
// Tab passes it by, and a screen reader never lands on it.
QFrame *holdFocusPanel(QWidget *parent, const QRect &twips);
