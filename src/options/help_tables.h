#pragma once
// The help texts of the three windows with a quick-help panel, by help key.

#include "ui/quick_help.h"

const HelpTable &mainWindowHelp(); // MainWindow
const HelpTable &editorHelp();     // ContactEditor
// SettingsForm's, which names the data folders where they are.
HelpTable optionsHelp(const QString &privateFolder, const QString &commonFolder);
