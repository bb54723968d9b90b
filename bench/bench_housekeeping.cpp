// One housekeeping tick of the real main window under a private X server
// with a window manager, with 300 other windows on the desktop against the
// same tick with 30, the other windows followed as the running program
// follows them once its housekeeping has started.

#include "paired.h"
#include "support/other_windows.h"

#include "support/x_session.h"

#include "mainwindow/main_window.h"
#include "platform/desktop/twips.h"
#include "platform/x11/window_system.h"
#include "ui/modal_registry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kTicksPerSample = 200;

void BM_HousekeepingTick_300_vs_30Windows(benchmark::State &state) {
  QTemporaryDir dir;
  Session session;
  session.folders.privateData = dir.path() + "/";
  session.folders.common = dir.path() + "/Data/";
  session.settings.DataLocation = 0;
  auto windows = platform::createX11WindowSystem();
  // As the started housekeeping has it: what the round knows of the other
  // windows is kept from the display's events, not asked for each round.
  windows->watchOtherWindows({});
  PointingState pointing;
  ModalRegistry modals;
  MainWindow edit(session, *windows, pointing, modals);
  edit.setWindowTitle(QStringLiteral(" Telvarin          Monday  1st Jan 24   1:00"));
  edit.selectDataSet();
  edit.show();
  QApplication::processEvents();

  OtherWindows others(qgetenv("DISPLAY").constData());
  // The first tick after the desktop changed takes in the new windows' names
  // (a cost of the change, paid once); the figure is the tick of a desktop
  // at rest.
  const auto settle = [&] {
    QApplication::processEvents();
    edit.tickHousekeeping();
    QApplication::processEvents();
  };
  // One tick with the events it leaves for the event loop, as the timer runs
  // it; the median of many, so that the other work of a busy machine, which
  // stops a tick now and then, does not make the figure.
  const auto tick = [&] {
    return paired::seconds([&] {
      edit.tickHousekeeping();
      QApplication::processEvents();
    });
  };
  const auto ticks = [&] {
    std::vector<double> each(kTicksPerSample);
    for (double &t : each) t = tick();
    return paired::median(each);
  };
  paired::Pairs pairs;
  for (auto _ : state) {
    others.resize(30);
    settle();
    const double f = ticks();
    others.resize(300);
    settle();
    const double s = ticks();
    state.SetIterationTime(s);
    pairs.add(s * 1e3, f * 1e3);
  }
  pairs.report(state, "ms", 1.2);
}

} // namespace

BENCHMARK(BM_HousekeepingTick_300_vs_30Windows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  e2e::XSession x; // a private display with icewm; this program is its client
  qputenv("DISPLAY", x.display().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
