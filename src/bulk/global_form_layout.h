#pragma once
// Where GlobalForm's controls sit, in twips. Places inside a frame are
// relative to that frame.

#include <QRect>

namespace globalformlayout {

constexpr QSize kClientSize{6204, 3000};

constexpr QRect kFrame1(108, 108, 2892, 2820); // the number half
constexpr QRect kOldNumberLabel(180, 360, 2316, 240);
constexpr QRect kOldN(108, 648, 2604, 300);
constexpr QRect kNewNumberLabel(144, 1368, 2280, 276);
constexpr QRect kNewN(108, 1656, 2604, 300);
constexpr QRect kOKN(108, 2232, 2604, 372);

constexpr QRect kFrame2(3204, 108, 2892, 2820); // the address half
constexpr QRect kOldAddressLabel(144, 396, 2316, 240);
constexpr QRect kOldA(108, 648, 2604, 300);
constexpr QRect kNewAddressLabel(144, 1368, 2280, 240);
constexpr QRect kNewA(108, 1656, 2604, 300);
constexpr QRect kOKE(108, 2232, 2604, 372);

constexpr QRect kHoldfocus(252, 4824, 156, 192);

} // namespace globalformlayout
