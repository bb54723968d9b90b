#pragma once
// What the tray menu's "Import contacts…" and "Export contacts…" and the
// column headers open: the desktop's file dialog, the CSV column check, a
// progress bar for anything slower than half a second, and the report.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Imports `path` (asked with the file dialog when empty) into the empty
// slots of `group` and the groups after it (asked when not given), then
// calls `shown` so that the columns show the files anew.
void importContactsInteractively(QWidget *parent, const QString &dataFolder, QString path, std::optional<int> group,
                                 const std::function<void()> &shown);

// Exports `groups` (none: all) to a file the user names in the file dialog.
void exportContactsInteractively(QWidget *parent, const QString &dataFolder, const std::vector<int> &groups);
