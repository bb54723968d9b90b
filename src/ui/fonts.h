#pragma once
#include <QFont>

// The windows were laid out for the Windows dialog font at 8 points; a
// metric-compatible face keeps every caption inside its control.
QFont dialogFont();
// The small font of slots and quick buttons on 96-dpi screens.
QFont smallFont();

class QAbstractButton;
// Makes a button's font smaller, half a point at a time, until its caption
// fits the button's fixed width: the dialog font's replacement is a little
// wider than the face the layout was made for.
void fitCaption(QAbstractButton *button);
