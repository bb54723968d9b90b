#pragma once
// Which links the launcher opens. Contacts can come from a common data set
// that another user writes, so a link is opened only when it is plainly an
// email or web address: never a file, a path or a command.

#include <QString>

#include <optional>

// Why `link` must not be opened, or nothing when it may be.
std::optional<QString> refusalReason(const QString &link);
