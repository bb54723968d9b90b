#pragma once
// What the user is told about the office directory: a test's answer, why a
// search found nothing, and the count over the result list.

#include "directory/directory_search.h"
#include "directory/directory_settings.h"

#include <QString>

// The words for `result` of a search or a test with `settings`; empty for a
// search that was cancelled or found what it found.
QString directoryResultText(const DirectoryResult &result, const DirectorySettings &settings, bool test);

// Over the result list: "3 in the office directory", or "first 200 of more"
// when the directory holds more than were shown.
QString directoryCountText(int shown, bool more);
