// How long a desktop shortcut's `telvarin --toggle` and `--show` take from
// the command's start to its end, handed to a running copy under a private
// X server with icewm, beside `telvarin --version`'s start and end (the
// floor: the same program loaded and answering without a display). Goal:
// within 100 ms, and near the floor.

#include "paired.h"

#include "support/x_session.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

class RunningCopy {
public:
  RunningCopy() : program_(x_) { window_ = program_.startShown(); }
  bool up() const { return !window_.isEmpty(); }
  // One run of the program with `option`, to its end.
  void run(const QString &option) {
    QProcess *p = program_.startWith({option});
    p->waitForFinished(10000);
  }

private:
  e2e::XSession x_;
  e2e::Program program_;
  QString window_;
};

RunningCopy &copy() {
  static RunningCopy running;
  return running;
}

void timeAgainstVersion(benchmark::State &state, const char *option) {
  if (!copy().up()) {
    state.SkipWithError("the running copy did not come up");
    return;
  }
  paired::timePairs(
      state, 1, [&] { copy().run(QString::fromLatin1(option)); }, [&] { copy().run(QStringLiteral("--version")); },
      1.5);
  state.counters["goal_subject"] = 100;
}

void BM_ToggleHandedOver_vs_Version(benchmark::State &state) { timeAgainstVersion(state, "--toggle"); }
void BM_ShowHandedOver_vs_Version(benchmark::State &state) { timeAgainstVersion(state, "--show"); }

} // namespace

BENCHMARK(BM_ToggleHandedOver_vs_Version)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowHandedOver_vs_Version)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
