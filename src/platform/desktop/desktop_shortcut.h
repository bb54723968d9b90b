#pragma once
// A keyboard shortcut kept in the desktop's own settings, for a session
// where the program cannot watch a key itself (Wayland): GNOME's custom
// keybindings, written through the `gsettings` tool. Only the program's
// own entry is ever written or removed; the user's other shortcuts are
// left as they are.

#include <QString>

namespace platform {

enum class DesktopShortcutResult { Done, NotSupported, Failed };

// True where the desktop keeps custom keybindings the program can write
// (the `gsettings` tool and GNOME's media-keys schema are there).
bool desktopShortcutsSupported();

// Makes `key` (an accelerator such as "F9") run `command` from the
// desktop, replacing what the program set before.
DesktopShortcutResult setDesktopShortcut(const QString &key, const QString &command);

// Removes the program's own shortcut, if it set one.
DesktopShortcutResult removeDesktopShortcut();

// The command line that brings the program up or away, as the desktop
// runs it: the program's own path, quoted for the desktop's shell rules.
QString toggleCommand(const QString &programPath);

} // namespace platform
