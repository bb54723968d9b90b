#pragma once
// Building blocks shared by the editor's windows: a control placed by its
// name and twips, the bold captions over the fields, plain backgrounds.

#include "platform/twips.h"
#include "mainwindow/placed.h"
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
