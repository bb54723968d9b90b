#pragma once
// Where the options window's controls sit, in twips relative to its client
// area: the options on the left, the help panel and "Close" on the right.

#include <QRect>
#include <QSize>

namespace settingslayout {

constexpr QSize kClientSize{10716, 5808};

constexpr QRect kHelpOnOffText(120, 165, 2940, 255);
constexpr QRect kHelpOnOff0(3120, 120, 960, 300);
constexpr QRect kHelpOnOff1(4140, 120, 960, 300);
constexpr QRect kAutoMinimizeText(120, 525, 2940, 255);
constexpr QRect kAutoMinimize0(3120, 480, 960, 300);
constexpr QRect kAutoMinimize1(4140, 480, 960, 300);

// The frames; the buttons inside are placed relative to their frame.
constexpr QRect kFunctionFrame(120, 900, 5160, 1020);
constexpr QRect kEdgeFrame(120, 1980, 5160, 720); // Frame2
constexpr QRect kUsersFrame(120, 2760, 5160, 1020);
constexpr QRect kModemFrame(120, 3840, 5160, 1020);

constexpr int kButtonHeight = 300;
constexpr int kFirstRowTop = 300;
constexpr int kSecondRowTop = 630;
// FunctionOption: six to a row; ModemOption and the edges: four to a row.
constexpr QRect functionOption(int k) { // k = 0 for "None" .. 11 for "F12"
  return QRect(120 + (k % 6) * 830, k < 6 ? kFirstRowTop : kSecondRowTop, 770, kButtonHeight);
}
constexpr QRect fourToARow(int k) {
  return QRect(120 + (k % 4) * 1245, k < 4 ? kFirstRowTop : kSecondRowTop, 1170, kButtonHeight);
}
constexpr QRect kDataOption0(120, kFirstRowTop, 4920, kButtonHeight);
constexpr QRect kDataOption1(120, kSecondRowTop, 4920, kButtonHeight);

constexpr QRect kHelpFrame(5400, 120, 5196, 4140);
constexpr QRect kHelpLabel0(120, 96, 4956, 300); // relative to HelpFrame
constexpr QRect kHelpLabel1(120, 456, 4956, 3588);
constexpr QRect kOKBtn(9000, 4380, 1596, 420);
// Beside "Close", under the help panel: the start with the desktop session,
// which is not a setting of Dial.ini but the session's own entry.
constexpr QRect kAutostartOption(5400, 4380, 3480, 420);
// Under the modem's frame and the autostart: the road the Dial buttons take,
// and the phone system's own settings.
constexpr QRect kDialRoadText(120, 5025, 1560, 255);
constexpr QRect kDialRoad0(1740, 4980, 1500, 300);
constexpr QRect kDialRoad1(3300, 4980, 1980, 300);
constexpr QRect kPhoneSystemBtn(5400, 4920, 3480, 420);
// Under the road: the country whose numbering plan numbers written without
// a country code belong to.
constexpr QRect kCountryText(120, 5445, 1560, 255);
constexpr QRect kCountryBox(1740, 5400, 3540, 300);
// Beside the country, under the phone system's: the office directory's settings.
constexpr QRect kDirectoryBtn(5400, 5340, 3480, 420);
constexpr QRect kHoldfocus(-600, 5760, 192, 120);

} // namespace settingslayout
