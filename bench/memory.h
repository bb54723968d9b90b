#pragma once
// The process's peak resident memory, reset before a measured step so that
// the peak afterwards belongs to that step alone.

#include <fstream>
#include <string>

namespace memory {

// Resident kilobytes now ("VmRSS") or at the peak ("VmHWM").
inline long statusKb(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return 0;
}

inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Megabytes the peak rose above what was resident before `f` ran.
template <typename F> double peakRiseMb(F &&f) {
  resetPeak();
  const long before = statusKb("VmRSS");
  f();
  return double(statusKb("VmHWM") - before) / 1024.0;
}

} // namespace memory
