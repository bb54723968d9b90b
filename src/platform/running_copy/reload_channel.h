#pragma once
// How a start that changed the data set (an import from the command line)
// tells the running copy to show the files anew: one reserved line on the
// hand-over socket. The line holds letters, which the rule for a number to
// dial refuses, so no number can be taken for it, and the socket's check of
// the peer's user covers it too.

#include <QString>

namespace platform {

QString reloadRequestLine();

// Asks the running copy, if any, to load its columns again; false when no
// copy of this user's listens.
bool askRunningCopyToReload();

} // namespace platform
