#pragma once
// Where the entry editor's controls sit, in twips relative to its client
// area.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace entryeditorlayout {

// Room for every control with a 72-twip margin on each side (OK ends at
// 4044); a caption bar above would not leave the button room inside an
// outer height of 4116.
constexpr QSize kClientSize{2748, 4116};

constexpr QRect kContactLabel(72, 72, 2532, 264);
constexpr QRect kContact(72, 324, 2604, 300);
constexpr QRect kNumberLabel(72, 720, 2532, 264);
constexpr QRect kNumber(72, 972, 2604, 300);
constexpr QRect kEmailLabel(72, 1368, 2532, 264);
constexpr QRect kEmail(72, 1620, 2604, 300);
constexpr QRect kColorLabel(72, 2016, 2316, 264);
// Left and top of ColorOption(i), in the palette's order: four to a row,
// and the last three down the fifth column.
constexpr std::array<QPoint, 15> kColorOptionPlace = {
    QPoint(72, 2340),   QPoint(612, 2340),  QPoint(1152, 2340), QPoint(1692, 2340), QPoint(72, 2700),
    QPoint(612, 2700),  QPoint(1152, 2700), QPoint(1692, 2700), QPoint(72, 3060),   QPoint(612, 3060),
    QPoint(1152, 3060), QPoint(1692, 3060), QPoint(2232, 2340), QPoint(2232, 2700), QPoint(2232, 3060)};
constexpr QRect kOKBtn(72, 3492, 2604, 552);

} // namespace entryeditorlayout
