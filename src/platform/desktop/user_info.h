#pragma once
// Who the user is and where per-user application data lives.

#include <QString>

namespace platform {

// The login name of the effective user, or empty when it cannot be read.
QString loginName();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share) without a
// trailing "/", or empty when neither can be resolved.
QString userDataHome();

// The per-user configuration folder ($XDG_CONFIG_HOME, else ~/.config)
// without a trailing "/", or empty when neither can be resolved.
QString userConfigHome();

// The user's runtime folder ($XDG_RUNTIME_DIR) when it is what it should be:
// an absolute folder of this user that nobody else may enter; else empty.
QString userRuntimeFolder();

} // namespace platform
