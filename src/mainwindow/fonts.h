#pragma once
#include <QFont>

// The windows were laid out for the Windows dialog font at 8 points; a
// metric-compatible face keeps every caption inside its control.
QFont dialogFont();
// The small font of slots and quick buttons on 96-dpi screens.
QFont smallFont();
