#pragma once

#include "platform/x11/window_system.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Looks for a running copy by its caption (this minute's clock, or the last
// minute's if it has not refreshed yet). When one is found it is asked to
// come forward and nothing is returned: this copy must end. Otherwise the
// caption this copy's main window starts with is returned.
std::optional<QString> checkSingleInstance(platform::WindowSystem &windows, const QDateTime &now);
