// The processor time the program burns while a dial waits (a 350 ms
// Pause), against the same 350 ms spent idle in the event loop.

#include "paired.h"

#include "dialing/pause.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

namespace {

constexpr int kWaitMs = 350;

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Processor milliseconds per second of wall time while `f` runs.
template <typename F> double cpuLoad(F &&f) {
  const double cpu = cpuSeconds();
  const double wall = paired::seconds(f);
  return (cpuSeconds() - cpu) * 1e3 / wall;
}

void BM_CpuDuringWait_vs_Idle(benchmark::State &state) {
  QtDialClock clock;
  QTimer repaintLike; // a window's timer keeps ticking during the wait, as the caption clock does
  repaintLike.start(200);
  paired::Pairs pairs;
  for (auto _ : state) {
    const double s = cpuLoad([&] { Pause(clock, kWaitMs); });
    const double f = cpuLoad([] {
      QEventLoop loop;
      QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
      loop.exec();
    });
    state.SetIterationTime(kWaitMs / 1e3);
    pairs.add(s, f);
  }
  pairs.report(state, "CPU ms/s", 1.5);
}

} // namespace

BENCHMARK(BM_CpuDuringWait_vs_Idle)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
