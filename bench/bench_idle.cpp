// The real program hidden in the tray with no screen edge chosen, under a
// private X server with icewm, against a hidden Qt window with a tray icon:
// how often it wakes, the processor time it burns per minute, how often it
// wakes the X server, and its resident memory, all counted from /proc.
// Each sample counts one of the two while the other is stopped, so that the
// X server's count is the one process's doing (and the window manager's,
// alike in both). The same again with the top edge chosen and the pointer
// resting away from it.

#include "paired.h"
#include "proc_usage.h"

#include "support/private_data_set.h"
#include "support/program_copy.h"
#include "support/x_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>
#include <signal.h>
#include <thread>

namespace {

constexpr int kRounds = 3;
constexpr auto kSettle = std::chrono::seconds(3); // start-up and its first round done
constexpr auto kRest = std::chrono::seconds(1);   // after a stopped process goes on
constexpr auto kSample = std::chrono::seconds(5);

struct Sample {
  double wakeupsPerS = 0, cpuMsPerMin = 0, serverWakeupsPerS = 0, rssMb = 0;
};

struct Results {
  paired::Pairs wakeups, cpu, server, rss;
  QString error;
};

class IdleRig {
public:
  explicit IdleRig(SettingsRecord settings = {}) {
    QDir().mkpath(root_.path() + "/prog");
    e2e::copyProgramInto(root_.path() + "/prog/");
    const QString home = root_.path() + "/home";
    // Not a first run: the program starts hidden in the tray.
    e2e::savePrivateSettings(home + "/.local/share/Orvane Software/Telvarin_Data/", settings);
    subject_ = start(root_.path() + "/prog/telvarin", home);
    floor_ = start(QStringLiteral(HIDDEN_TRAY_WINDOW), home);
  }
  ~IdleRig() {
    for (QProcess *p : {subject_.get(), floor_.get()}) {
      ::kill(pid_t(p->processId()), SIGCONT);
      p->kill();
      p->waitForFinished(3000);
    }
  }
  bool running() const {
    return subject_->state() == QProcess::Running && floor_->state() == QProcess::Running;
  }

  Results measure() {
    Results r;
    std::this_thread::sleep_for(kSettle);
    for (int round = 0; round < kRounds; ++round) {
      if (!running()) {
        r.error = QStringLiteral("a process ended while it was measured");
        return r;
      }
      const Sample s = sampleAlone(*subject_, *floor_);
      const Sample f = sampleAlone(*floor_, *subject_);
      r.wakeups.add(s.wakeupsPerS, f.wakeupsPerS);
      r.cpu.add(s.cpuMsPerMin, f.cpuMsPerMin);
      r.server.add(s.serverWakeupsPerS, f.serverWakeupsPerS);
      r.rss.add(s.rssMb, f.rssMb);
    }
    return r;
  }

private:
  std::unique_ptr<QProcess> start(const QString &program, const QString &home) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x_.display());
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", root_.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program, {});
    p->waitForStarted(5000);
    return p;
  }

  Sample sampleAlone(QProcess &measured, QProcess &other) {
    const pid_t pid = pid_t(measured.processId());
    const pid_t server = pid_t(x_.serverPid());
    ::kill(pid_t(other.processId()), SIGSTOP);
    std::this_thread::sleep_for(kRest);
    const procusage::Usage before = procusage::usageOf(pid), serverBefore = procusage::usageOf(server);
    const double seconds = paired::seconds([] { std::this_thread::sleep_for(kSample); });
    const procusage::Usage after = procusage::usageOf(pid), serverAfter = procusage::usageOf(server);
    ::kill(pid_t(other.processId()), SIGCONT);
    Sample s;
    s.wakeupsPerS = (after.wakeups - before.wakeups) / seconds;
    s.cpuMsPerMin = (after.cpuNs - before.cpuNs) / 1e6 / seconds * 60;
    s.serverWakeupsPerS = (serverAfter.wakeups - serverBefore.wakeups) / seconds;
    s.rssMb = after.rssKb / 1024;
    return s;
  }

  e2e::XSession x_;
  QTemporaryDir root_;
  std::unique_ptr<QProcess> subject_, floor_;
};

// One run of the rig serves all four figures.
const Results &results() {
  static const Results r = [] {
    IdleRig rig;
    return rig.measure();
  }();
  return r;
}

const Results &edgeResults() {
  static const Results r = [] {
    SettingsRecord settings;
    settings.EdgeTop = 1;
    IdleRig rig(settings);
    return rig.measure();
  }();
  return r;
}

// A figure whose goal is a bound on the program's own count, not a ratio.
void report(benchmark::State &state, const paired::Pairs &pairs, const char *unit, std::optional<double> bound,
            const Results &from = results()) {
  for (auto _ : state) state.SetIterationTime(1);
  if (!from.error.isEmpty()) {
    state.SkipWithError(from.error.toStdString().c_str());
    return;
  }
  pairs.report(state, unit, 0);
  pairs.reportSpread(state);
  if (bound) state.counters["goal_subject"] = *bound;
}

void BM_Hidden_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, results().wakeups, "wakeups/s", 1.0);
}
void BM_Hidden_CpuMsPerMinute_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, results().cpu, "CPU ms/min", 5.0);
}
// Wakeups of the X server while only this one of the two runs (icewm's own
// are in both).
void BM_Hidden_XServerWakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, results().server, "X wakeups/s", std::nullopt);
}
void BM_Hidden_SteadyRss_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, results().rss, "MB", std::nullopt);
}
// With an edge chosen the X server tells of the pointer's moves; a look once
// a second catches a pointer that a program warped.
void BM_HiddenEdgeChosen_WakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, edgeResults().wakeups, "wakeups/s", std::nullopt, edgeResults());
}
void BM_HiddenEdgeChosen_XServerWakeupsPerSecond_vs_HiddenTrayWindow(benchmark::State &state) {
  report(state, edgeResults().server, "X wakeups/s", std::nullopt, edgeResults());
}

} // namespace

BENCHMARK(BM_Hidden_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_CpuMsPerMinute_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_XServerWakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Hidden_SteadyRss_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenEdgeChosen_WakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_HiddenEdgeChosen_XServerWakeupsPerSecond_vs_HiddenTrayWindow)->UseManualTime()->Iterations(1);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
