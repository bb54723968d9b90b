#pragma once
// The Calls window's quick-help table.

#include "options/quick_help.h"

const HelpTable &callsHelp();
