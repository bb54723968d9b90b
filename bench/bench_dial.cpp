// How long one modem attempt takes on the real serial code: the wait for
// the initialisation reply is 350 ms, and a modem that stays silent or
// floods the line should add no more than a few milliseconds to it.

#include "dialing/dial_sequence.h"
#include "platform/serial/linux_serial_port.h"
#include "support/fake_serial_ports.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentUser : public DialUser {
public:
  void alert() override {}
  void message(const QString &) override {}
  void showDialingWindow(const QString &) override {}
};

// A fixed COM1 goes through every step whatever the modem answers.
void dialFixedPortTo(benchmark::State &state, const char *answer) {
  QTemporaryDir data;
  FakeSerialPorts ports(data.path(), data.path());
  if (!ports.pointAllNowhere() || !ports.startModem(1, answer)) {
    state.SkipWithError("fake modem did not start");
    return;
  }
  platform::LinuxSerialPort port(data.path(), data.path());
  QtDialClock clock;
  SilentUser user;
  double overPauseMs = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    runDialSequence(port, clock, user, 1, "1");
    overPauseMs += double(t.nsecsElapsed()) / 1e6 - kInitReplyWaitMs;
  }
  state.counters["ms_over_pause"] = overPauseMs / double(state.iterations());
}

void BM_DialSilentModem(benchmark::State &state) { dialFixedPortTo(state, "none"); }
void BM_DialFloodingModem(benchmark::State &state) { dialFixedPortTo(state, "garbage"); }
void BM_DialAnsweringModem(benchmark::State &state) { dialFixedPortTo(state, "OK"); }

} // namespace

BENCHMARK(BM_DialSilentModem)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialFloodingModem)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialAnsweringModem)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
