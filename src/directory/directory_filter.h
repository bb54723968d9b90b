#pragma once
// The search filter the directory is asked with (RFC 4515): what the user
// typed is matched as a part of the name, and where it holds a digit, of
// each number. The text is escaped, so that no character of it (an
// asterisk, a bracket, a backslash) changes what the filter asks.

#include "directory/directory_settings.h"

#include <QByteArray>
#include <QString>

// `value` as an assertion value: "*", "(", ")", "\" and NUL as \2a, \28,
// \29, \5c and \00; everything else as its UTF-8 bytes.
QByteArray escapedFilterValue(const QString &value);

// The filter for `typed`, or nothing (empty) when the text, trimmed, is
// too short to search an office's directory with.
QByteArray directorySearchFilter(const DirectoryAttributes &attributes, const QString &typed);

// How many characters a search needs at least; fewer would ask for most of
// the directory.
inline constexpr int kShortestDirectorySearch = 2;
