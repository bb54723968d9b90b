#pragma once
// Where the group name editor's controls sit, in twips relative to its
// client area.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace groupnamelayout {

constexpr QSize kClientSize{2700, 2880};

constexpr QRect kText1(180, 72, 2316, 336);
constexpr QRect kBoldCheck(180, 504, 984, 372);
constexpr QRect kItalicCheck(1404, 504, 984, 372);
constexpr QRect kLabel1(180, 972, 2316, 264);
constexpr QRect kOKBtn(180, 2412, 2325, 408);
constexpr QRect kHoldfocus(252, 3348, 192, 120); // below the visible area

// Left and top of ColorOption(i), in the palette's order: three rows of
// four, and the last three down the fifth column.
constexpr std::array<QPoint, 15> kColorOptionPlace = {
    QPoint(180, 1296),  QPoint(648, 1296),  QPoint(1116, 1296), QPoint(1584, 1296), QPoint(180, 1656),
    QPoint(648, 1656),  QPoint(1116, 1656), QPoint(1584, 1656), QPoint(180, 2016),  QPoint(648, 2016),
    QPoint(1116, 2016), QPoint(1584, 2016), QPoint(2052, 1296), QPoint(2052, 1656), QPoint(2052, 2016)};

} // namespace groupnamelayout
