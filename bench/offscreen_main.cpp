// The main of the benchmarks that run the program's windows on the offscreen
// platform, at 96 dpi as the tests' screens are.

#include "platform/desktop/twips.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Twips::setPerPixel(15.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
