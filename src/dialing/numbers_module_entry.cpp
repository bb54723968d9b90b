// The entry of the numbers module, which the program looks up by the name
// kNumbersModuleEntry once the module is loaded.

#include "dialing/phone_number_rule.h"

extern "C" __attribute__((visibility("default"))) const NumberRule *telvarin_number_rule_v1() {
  return &phoneNumberRule();
}
