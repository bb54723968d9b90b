#include "store/pass_pause.h"

#include <QtGlobal>

#include <chrono>
#include <thread>

namespace {

std::chrono::milliseconds pauseFromEnvironment() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("TELVARIN_PAUSE_INSIDE_PASSES_MS", &ok);
  if (!ok || ms <= 0) return std::chrono::milliseconds(0);
  return std::chrono::milliseconds(qMin(ms, 10000));
}

} // namespace

void pauseInsidePass() {
  // Read once: the variable is a setting of the run, not of each pass.
  static const std::chrono::milliseconds pause = pauseFromEnvironment();
  if (pause.count() > 0) std::this_thread::sleep_for(pause);
}
