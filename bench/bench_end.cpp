// How long the program takes to end when the session sends SIGTERM (a
// logout, a shutdown; the tray's Close takes the same road once the
// housekeeping round has run), from the signal to the process's end, beside
// a hidden Qt window with a tray icon ending on the same signal (the floor).
// Goal: within a second every time; subject_max shows the slowest of the
// samples.

#include "paired.h"

#include "support/x_session.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

namespace {

struct Session {
  e2e::XSession x;
  e2e::Program program{x};
};

Session &session() {
  static Session s;
  return s;
}

// Milliseconds from SIGTERM to the end of `p`, or a negative figure when it
// did not end.
double endOnSigterm(QProcess &p) {
  bool ended = false;
  const double s = paired::seconds([&] {
    ::kill(pid_t(p.processId()), SIGTERM);
    ended = p.waitForFinished(10000);
  });
  return ended ? s * 1e3 : -1;
}

double endProgram() {
  QProcess *p = session().program.start();
  if (!e2e::waitUntil([&] { return !session().program.mainWindow().isEmpty(); })) return -1;
  session().x.still();
  return endOnSigterm(*p);
}

double endFloor() {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), session().x.display());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(HIDDEN_TRAY_WINDOW), {});
  if (!e2e::waitUntil([&] { return !session().x.windowsNamed(QStringLiteral("^ Hidden window$")).isEmpty(); }))
    return -1;
  session().x.still();
  return endOnSigterm(p);
}

void BM_EndOnSigterm_vs_HiddenTrayWindow(benchmark::State &state) {
  paired::Pairs pairs;
  for (auto _ : state) {
    const double subject = endProgram();
    const double floor = endFloor();
    if (subject < 0 || floor < 0) {
      state.SkipWithError("a process did not come up or did not end");
      return;
    }
    pairs.add(subject, floor);
    state.SetIterationTime(subject / 1e3);
  }
  pairs.report(state, "ms", 1.5);
  pairs.reportSpread(state);
  state.counters["goal_slowest"] = 1000;
}

} // namespace

BENCHMARK(BM_EndOnSigterm_vs_HiddenTrayWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
