#pragma once
// The help texts of the three windows with a quick-help panel, by help key.

#include "options/quick_help.h"

const HelpTable &mainWindowHelp(); // Edit
const HelpTable &editorHelp();     // AddNo
const HelpTable &optionsHelp();    // SettingsForm
