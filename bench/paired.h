#pragma once
// Every figure is measured beside its floor in the same run: each pair runs
// the subject and then the floor, one right after the other, so that a
// machine that is busy with other work slows both alike. A benchmark reports
// the medians of both and the median of the pairs' ratios, with the goal the
// ratio should stay within.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace paired {

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Seconds one call of `f` takes, on the monotonic clock.
inline double seconds(const std::function<void()> &f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Collected pairs of one benchmark; `report` turns them into counters.
class Pairs {
public:
  void add(double subject, double floor) {
    subject_.push_back(subject);
    floor_.push_back(floor);
    ratio_.push_back(floor > 0 ? subject / floor : 0);
  }
  // `unit` names what subject and floor are counted in (for the table).
  void report(benchmark::State &state, const std::string &unit, double goal) const {
    state.counters["subject"] = median(subject_);
    state.counters["floor"] = median(floor_);
    state.counters["ratio"] = median(ratio_);
    state.counters["goal"] = goal;
    state.SetLabel(unit);
  }
  // The least and the most of the subject's samples, to show their spread.
  void reportSpread(benchmark::State &state) const {
    if (subject_.empty()) return;
    state.counters["subject_min"] = *std::min_element(subject_.begin(), subject_.end());
    state.counters["subject_max"] = *std::max_element(subject_.begin(), subject_.end());
    state.counters["samples"] = double(subject_.size());
  }
  // The medians under other names, for a second quantity of the same pairs.
  void reportAs(benchmark::State &state, const std::string &subjectName, const std::string &floorName) const {
    state.counters[subjectName] = median(subject_);
    state.counters[floorName] = median(floor_);
  }

private:
  std::vector<double> subject_, floor_, ratio_;
};

// Times `subject` and `floor`, each repeated `batch` times, once per
// iteration of `state`, in milliseconds per call. The iteration's own time
// is the subject's.
inline void timePairs(benchmark::State &state, int batch, const std::function<void()> &subject,
                      const std::function<void()> &floor, double goal, const std::string &unit = "ms") {
  Pairs pairs;
  const double scale = unit == "us" ? 1e6 : 1e3;
  for (auto _ : state) {
    const double s = seconds([&] {
      for (int i = 0; i < batch; ++i) subject();
    });
    const double f = seconds([&] {
      for (int i = 0; i < batch; ++i) floor();
    });
    state.SetIterationTime(s / batch);
    pairs.add(s / batch * scale, f / batch * scale);
  }
  pairs.report(state, unit, goal);
}

} // namespace paired
