// The entry of the calls module, which the program looks up by the name
// kCallsModuleEntry once the module is loaded.

#include "calls/calls_module.h"

extern "C" __attribute__((visibility("default"))) CallStore *telvarin_new_call_store_v1(const QString &folder,
                                                                                        int kept) {
  return newCallStore(folder, kept).release();
}
