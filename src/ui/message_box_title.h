#pragma once
// Room for a message box's title. Qt sizes a message box by its text and
// leaves its title only 50 pixels beside it; a window manager that puts
// three or four buttons in the title bar (xfwm4) then cuts " Telvarin" of a
// short message to "Te… in". Every message box of the application is made
// wide enough for its title and such a title bar's buttons.

class QApplication;

namespace messageboxtitle {

// The width a title bar needs beside its title: an icon and four buttons.
constexpr int kTitleBarRoom = 160;

// Watches the application's message boxes as they are shown.
void install(QApplication &app);

} // namespace messageboxtitle
