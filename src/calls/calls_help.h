#pragma once
// The Calls window's quick-help table.

#include "ui/quick_help.h"

const HelpTable &callsHelp();
