#pragma once
// The steps kept in this run, newest last, for the main window's Ctrl+Z.

#include <QString>

#include <optional>

namespace recovery {

void rememberStep(const QString &dataFolder, const QString &id);
// The newest step of the data set that is still to undo, taken off the list.
std::optional<QString> takeLastStep(const QString &dataFolder);
void forgetSteps();

} // namespace recovery
