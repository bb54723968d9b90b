#pragma once
// "telvarin --autostart on|off" and the Options window's switch: a desktop
// entry in the user's autostart folder starts the program with the desktop
// session. Nothing else turns it on; the package leaves every user's session
// as it was.

#include <QString>

#include <optional>
#include <string>

// $XDG_CONFIG_HOME/autostart/telvarin.desktop (or ~/.config/...).
QString autostartEntryPath();

// A program path as one argument of a desktop entry's Exec key, or nothing
// when the key cannot carry it (a line break).
std::optional<std::string> desktopExecArgument(const std::string &path);

// The autostart entry that starts `executable`.
std::optional<std::string> autostartEntry(const std::string &executable);

// Writes or removes the entry; an error message, or nothing on success.
std::optional<QString> setAutostart(bool on, const QString &executable);

// Whether the desktop session starts the program: its entry is there
// (written by the program or by the user).
bool autostartIsOn();
