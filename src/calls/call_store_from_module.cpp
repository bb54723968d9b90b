// The program's call log file: through the calls module beside the program
// or in its installed place. Tests that look into the file link the
// module's code directly instead of this file.

#include "calls/calls_module.h"

#include "platform/modules/program_module.h"

std::unique_ptr<CallStore> newCallStore(const QString &folder, int kept) {
  return callStoreFrom(platform::runningProgramFolder(), folder, kept);
}
