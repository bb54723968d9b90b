#pragma once
// Building blocks shared by the program's dialogs: the bold captions over
// fields and plain filled backgrounds.

#include "platform/twips.h"
#include "ui/placed.h"
#include "store/records.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// The bold caption font of the field labels.
QFont fieldLabelFont();
QLabel *fieldLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips);
// A filled background in `colour` with black text.
void setBackground(QWidget *w, Colour colour);
