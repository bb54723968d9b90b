// The entry of the phone module, which the program looks up by name once the
// module is loaded.

#include "phone/phone_module.h"
#include "phone/sofia_click_to_dial.h"

extern "C" __attribute__((visibility("default"))) ClickToDial *telvarin_new_click_to_dial_v4() {
  return new SofiaClickToDial();
}
