/*
 * Checks how a pointer at the screen's edge decides whether the button appears and where, all in
 * twips. The button is centred on the pointer along the chosen edge and pushed flat against it. It
 * is kept out of the corner gaps and clamped inside the screen. An edge with another screen beyond
 * it does not count. The tests also cover how pixels become twips and how far the pointer may
 * stray before the button closes.
 */
#include "activation/edge_geometry.h"

#include <gtest/gtest.h>

namespace {

// Button size in twips; the expected places subtract half of it, 528 across and 168 down, to
// centre it on the pointer.
const QSize kButton(1056, 336);

// Every test starts from this 1280 × 1024 screen; only the twips-per-pixel scale changes, 15
// unless given.
EdgeScreen screen1280(double twipsPerPixel = 15) {
  EdgeScreen s;
  s.pixels = QSize(1280, 1024);
  s.twipsPerPixelX = s.twipsPerPixelY = twipsPerPixel;
  return s;
}

// Fields run top, bottom, left, right, as the cases bear out, for example kBottom with a pointer
// on pixel row 1023.
constexpr EdgeChoice kTop{true, false, false, false};
constexpr EdgeChoice kBottom{false, true, false, false};
constexpr EdgeChoice kLeft{false, false, true, false};
constexpr EdgeChoice kRight{false, false, false, true};
constexpr EdgeChoice kAll{true, true, true, true};
constexpr EdgeChoice kNone{};

struct Case {
  const char *name;
  QPoint pointer; // pixels
  EdgeChoice chosen;
  bool onEdge;
  // An empty place means no button, even when onEdge is true, as with a corner gap or an edge that
  // was not chosen.
  std::optional<QPoint> place;
};

} // namespace

// 1280 × 1024 pixels at 15 twips per pixel: 19200 × 15360 twips.
TEST(EdgeGeometry, EachEdgeShowsTheButtonCentredOnThePointerAwayFromTheCorners) {
  // Corner gap trace: x 106 is 1590 twips and shows nothing, while x 107 is 1605 twips and places
  // the button at 1605 - 528. On the left edge the cut falls between 795 and 810 twips.
  const Case cases[] = {
      {"top, middle", {640, 0}, kTop, true, QPoint(9600 - 528, 0)},
      {"bottom, middle", {640, 1023}, kBottom, true, QPoint(9600 - 528, 15360 - 336)},
      {"left, middle", {0, 512}, kLeft, true, QPoint(0, 7680 - 168)},
      {"right, middle", {1279, 512}, kRight, true, QPoint(19200 - 1056, 7680 - 168)},
      {"top, 1590 twips from the left end", {106, 0}, kTop, true, std::nullopt},
      {"top, 1605 twips from the left end", {107, 0}, kTop, true, QPoint(1605 - 528, 0)},
      {"top, 1605 twips from the right end", {1173, 0}, kTop, true, QPoint(17595 - 528, 0)},
      {"top, 1590 twips from the right end", {1174, 0}, kTop, true, std::nullopt},
      {"bottom, in the left corner gap", {50, 1023}, kBottom, true, std::nullopt},
      {"left, 795 twips from the top", {0, 53}, kLeft, true, std::nullopt},
      {"left, 810 twips from the top", {0, 54}, kLeft, true, QPoint(0, 810 - 168)},
      {"left, 810 twips from the bottom", {0, 970}, kLeft, true, QPoint(0, 14550 - 168)},
      {"right, 795 twips from the bottom", {1279, 971}, kRight, true, std::nullopt},
      {"top-left corner pixel", {0, 0}, kAll, true, std::nullopt},
      {"bottom-right corner pixel", {1279, 1023}, kAll, true, std::nullopt},
      {"top touched, only left chosen", {640, 0}, kLeft, true, std::nullopt},
      {"edge touched, none chosen", {0, 512}, kNone, true, std::nullopt},
      {"one pixel in from the top", {640, 1}, kAll, false, std::nullopt},
      {"one pixel in from the right", {1278, 512}, kAll, false, std::nullopt},
  };
  for (const Case &c : cases) {
    const EdgeTouch touch = edgeTest(c.pointer, screen1280(), c.chosen, kButton);
    EXPECT_EQ(touch.onEdge, c.onEdge) << c.name;
    EXPECT_EQ(touch.place, c.place) << c.name;
  }
}

TEST(EdgeGeometry, ThresholdsAreInTwipsWhateverThePixelSize) {
  // At 12 twips per pixel the same screen is 15360 × 12288 twips.
  const EdgeScreen s = screen1280(12);
  EXPECT_EQ(edgeTest({640, 0}, s, kTop, kButton).place, QPoint(7680 - 528, 0));
  EXPECT_EQ(edgeTest({133, 0}, s, kTop, kButton).place, std::nullopt); // 1596 twips
  EXPECT_EQ(edgeTest({134, 0}, s, kTop, kButton).place, QPoint(1608 - 528, 0));
  EXPECT_EQ(edgeTest({640, 1023}, s, kBottom, kButton).place, QPoint(7680 - 528, 12288 - 336));

  // Twips round to the nearest whole number, halves to even.
  EdgeScreen odd = screen1280(22.5);
  // 1 × 22.5 = 22.5 rounds to 22 and 3 × 22.5 = 67.5 rounds to 68, so halves go to the even
  // neighbour.
  EXPECT_EQ(edgePointerTwips({1, 3}, odd), QPoint(22, 68));
  odd.twipsPerPixelY = 10;
  EXPECT_EQ(edgePointerTwips({5, 5}, odd), QPoint(112, 50));
}

TEST(EdgeGeometry, TheButtonIsKeptOnTheScreen) {
  const QSize wide(4000, 2000);
  // Pixel 113 is 1695 twips, so a centred 4000-wide button would start at -305 and is clamped to
  // 0; the right-side case clamps to 19200 - 4000.
  EXPECT_EQ(edgeTest({113, 0}, screen1280(), kTop, wide).place, QPoint(0, 0)); // 1695 - 2000 < 0
  EXPECT_EQ(edgeTest({1166, 0}, screen1280(), kTop, wide).place, QPoint(19200 - 4000, 0));
  EXPECT_EQ(edgeTest({0, 60}, screen1280(), kLeft, wide).place, QPoint(0, 0));
  EXPECT_EQ(edgeTest({1279, 960}, screen1280(), kRight, wide).place, QPoint(19200 - 4000, 15360 - 2000));
}

TEST(EdgeGeometry, AnEdgeWithAnotherScreenBeyondItIsNoEdge) {
  EdgeScreen s = screen1280();
  // Marks a neighbouring screen beyond the right edge; the left edge still works.
  s.inner.right = true;
  EXPECT_FALSE(edgeTest({1279, 512}, s, kAll, kButton).onEdge);
  EXPECT_EQ(edgeTest({0, 512}, s, kAll, kButton).place, QPoint(0, 7680 - 168));
}

// Exactly 100 twips outside any side keeps the button and 101 closes it, above, below, left and
// right alike.
TEST(EdgeGeometry, TheButtonClosesMoreThan100TwipsAwayOnAnySide) {
  const QRect button(9072, 0, 1056, 336);
  struct Probe {
    QPoint pointer;
    bool closes;
  } probes[] = {
      {{9600, 100}, false},        {{9072 - 100, 100}, false}, {{9072 - 101, 100}, true},
      {{10128 + 100, 100}, false}, {{10128 + 101, 100}, true}, {{9600, 336 + 100}, false},
      {{9600, 336 + 101}, true},   {{9600, -100}, false},      {{9600, -101}, true},
  };
  for (const Probe &p : probes)
    EXPECT_EQ(edgeButtonLeft(p.pointer, button), p.closes) << p.pointer.x() << "," << p.pointer.y();
}
