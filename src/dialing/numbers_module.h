#pragma once
// The module that holds the number rule of libphonenumber. Found as every
// module of the program is (platform/program_module.h).

#include "dialing/number_rule.h"

#include <QString>

// The name of the module's one entry, an `extern "C"` function that gives
// the rule, which lives as long as the program. The name carries the
// interface's version.
inline constexpr char kNumbersModuleEntry[] = "telvarin_number_rule_v1";
using NumberRuleEntry = const NumberRule *(*)();

QString numbersModuleName();
