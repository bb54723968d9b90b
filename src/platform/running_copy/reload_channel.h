#pragma once
// How a start that changed the data set (an import from the command line)
// tells the running copy to show the files anew, and a second start asks it
// to come forward: one reserved line each on the hand-over socket. The line holds letters, which the rule for a number
// to dial refuses, so no number can be taken for it, and the socket's check of the peer's user covers it too.

#include <QString>

namespace platform {

QString reloadRequestLine();
// A second start's request that the running copy come forward.
QString comeForwardRequestLine();
// A desktop shortcut's request that the running copy do what its
// activation key does: come forward, or go away when it is in front.
QString toggleRequestLine();

// Asks the running copy, if any, to load its columns again; false when no
// copy of this user's listens.
bool askRunningCopyToReload();

// Asks the running copy of this user, if any, to come forward; false when
// none listens. Unlike a caption, the socket is the same in every language
// the copies may run in.
bool askRunningCopyToComeForward();

// Asks the running copy of this user, if any, to come forward or go away
// as its activation key would; false when none listens.
bool askRunningCopyToToggle();

} // namespace platform
