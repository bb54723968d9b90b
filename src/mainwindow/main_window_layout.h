#pragma once
// Where the main window's controls sit, in twips, and how the layout changes
// on a 96-dpi screen, where the slot labels use the small font.

#include <QRect>

#include <array>

namespace mainwindowlayout {

constexpr QSize kClientSize{11880, 8184};
constexpr int kRows = 30;

// Column panels and their contents; the slot and header places are
// relative to their column panel.
constexpr std::array<QRect, 3> kColumnFrame = {QRect(36, 36, 2676, 8100), QRect(2736, 36, 2676, 8100),
                                               QRect(5436, 36, 2712, 8100)};
constexpr std::array<QRect, 3> kHeader = {QRect(36, 36, 2568, 336), QRect(36, 36, 2568, 324), QRect(36, 36, 2568, 324)};
inline QRect slotRect(int row) { return QRect(36, 432 + 252 * row, 2568, 240); }

// The right-hand panel and what lies in it (relative to ControlsFrame).
constexpr QRect kControlsFrame(8172, 36, 3684, 8076);
constexpr QRect kHelpFrame(72, 108, 3504, 2712);
constexpr QRect kHelpLabel0(96, 96, 3312, 264); // relative to Helpframe
constexpr QRect kHelpLabel1(96, 420, 3312, 2196);
constexpr QRect kCFrame(72, 2916, 3504, 2460);
constexpr QRect kGlobChangeBtn(72, 5472, 2352, 372);
constexpr QRect kWebSiteBtn(2448, 5472, 1140, 372);
constexpr QRect kOptionsBtn(72, 5940, 1164, 372);
constexpr QRect kUpgradesBtn(1260, 5940, 1164, 372);
constexpr QRect kFindBtn(2448, 5940, 1140, 372);
constexpr QRect kTrash(72, 6408, 3504, 1560);
constexpr QRect kTrashLabel(108, 504, 3252, 228); // relative to Trash
constexpr QRect kFinderFrame(72, 6372, 3540, 1596);

// The search panel's contents, relative to FinderFrame.
constexpr QRect kFindWhatLabel(120, 180, 2112, 252); // Label6
constexpr QRect kFinderText(120, 480, 3312, 300);
constexpr QRect kFindNextLabel(120, 900, 1872, 192);    // Label7
constexpr QRect kPressEnterLabel(120, 1140, 1632, 252); // Label8
constexpr QRect kCancelFindBtn(2220, 900, 1212, 492);
// Below the keys' help: which field of the contact shown holds the text.
constexpr QRect kFoundFieldLabel(120, 1392, 3312, 192);

// The details panel, relative to Cframe.
constexpr QRect kCName(72, 36, 3288, 240);
constexpr QRect kCPhone(72, 288, 3288, 240);
constexpr QRect kCEmail(72, 540, 3288, 240);
constexpr QRect kCNote(72, 864, 3288, 1524);

constexpr QSize kQuickButton(612, 240); // DialButton, EmailButton
constexpr QPoint kHoldfocus(-500, 9285);

// The places that differ between a 96-dpi screen and any other.
struct Adjusted {
  std::array<QRect, 3> columnFrame = kColumnFrame;
  QRect controlsFrame = kControlsFrame;
  QRect cName = kCName, cPhone = kCPhone, cEmail = kCEmail, cNote = kCNote;
  std::array<int, kRows> slotTop{};
  bool smallFonts = false; // "Small Fonts" 7 for slots and quick buttons
};

// Where the pointer is put to show a slot found by the name search, in
// twips from the window's client area: well inside the slot, left of the
// quick buttons that float at its right end.
QPoint searchPointerSpot(const Adjusted &layout, int column, int row);

// The layout for a screen of the given twips per pixel: at exactly 15 (96
// dpi) the detail labels, the panels and the rows are adjusted for the
// small font; on any other screen the places stand as designed.
Adjusted adjustedFor(double twipsPerPixel);

} // namespace mainwindowlayout
