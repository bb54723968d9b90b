#pragma once
// Where the contact editor's controls sit, in twips relative to its client
// area, and how the entry list moves on a 96-dpi screen.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace contacteditorlayout {

// Room for every control with the 72-twip margin of the left and top sides
// (the entry column ends at 11856, the bottom row of buttons at 8040).
constexpr QSize kClientSize{11904, 8112};

constexpr QRect kHelpFrame(72, 72, 2604, 3684);
constexpr QRect kHelpLabel0(72, 72, 2460, 264); // relative to HelpFrame
constexpr QRect kHelpLabel1(72, 396, 2460, 3216);

constexpr QRect kContactLabel(72, 3852, 2532, 264);
constexpr QRect kContact(72, 4104, 2604, 300);
constexpr QRect kNumberLabel(72, 4500, 2532, 264);
constexpr QRect kNumber(72, 4752, 2028, 300);
constexpr QRect kDialButtonM(2124, 4752, 552, 300);
constexpr QRect kEmailLabel(72, 5148, 2532, 264);
constexpr QRect kEmail(72, 5400, 2028, 300);
constexpr QRect kEmailButtonM(2124, 5400, 552, 300);
constexpr QRect kColorLabel(72, 5796, 2316, 264);

// Left and top of ColorOption(i), in the palette's order.
constexpr std::array<QPoint, 15> kColorOptionPlace = {
    QPoint(72, 6120),   QPoint(612, 6120),  QPoint(1152, 6120), QPoint(1692, 6120), QPoint(72, 6480),
    QPoint(612, 6480),  QPoint(1152, 6480), QPoint(1692, 6480), QPoint(72, 6840),   QPoint(612, 6840),
    QPoint(1152, 6840), QPoint(1692, 6840), QPoint(2232, 6120), QPoint(2232, 6480), QPoint(2232, 6840)};

constexpr QRect kSaveBtn(72, 7272, 2604, 768);
constexpr QRect kSaveCBtn(2736, 7740, 1776, 300);
constexpr QRect kBoldFrame(4608, 7740, 3180, 300);
constexpr QRect kBoldCheck(36, 36, 2964, 192); // relative to BoldFrame
// "P     Print     L": a release left of its middle prints portrait, from
// the middle on landscape. 20 twips narrower on a 96-dpi screen.
constexpr QRect kPrintBtn(7884, 7740, 1300, 300);
QRect printBtnPlace(double twipsPerPixel);
constexpr QRect kNotes(2736, 72, 6420, 7608); // Text1(0) and Text1(1)
constexpr QRect kHoldfocus(4968, 8784, 192, 120);

// The additional entries' column and the panels around it.
constexpr QRect kShowFrame(9252, 72, 2604, 696);
constexpr QRect kShowLabel0(36, 72, 2496, 240); // relative to ShowFrame
constexpr QRect kShowLabel1(36, 360, 2496, 240);
constexpr QRect kTrash(9252, 7236, 2604, 804);
constexpr QRect kTrashLabel(0, 288, 2568, 228); // relative to Trash
constexpr QSize kShowName(2604, 240);

// The top of ShowName(k): on a screen of exactly 15 twips per pixel, where
// the entries use the small font, the rows close up by 60 twips and then
// spread out 15 twips at every fifth entry from the fourth on.
int showNameTop(int k, double twipsPerPixel);

} // namespace contacteditorlayout
