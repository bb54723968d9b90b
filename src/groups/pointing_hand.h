#pragma once
// The picture of a hand pointing left with a digit on it, which marks the
// group a column shows in the group picker.

#include <QPixmap>

QPixmap pointingHand(int digit, QSize pixels);
