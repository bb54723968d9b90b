#pragma once

#include "store/records.h"

#include <QColor>

// A stored COLORREF (0x00BBGGRR) as a colour on the screen, and back.
inline QColor toQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline Colour fromQColor(const QColor &c) { return Colour(c.red() | (c.green() << 8) | (c.blue() << 16)); }
