#pragma once
// The number rule by libphonenumber. The numbers module hands it out;
// tests that look at the rule itself link it directly.

#include "dialing/number_rule.h"

const NumberRule &phoneNumberRule();
