// Loads the print module for a program in the folder its argument names and
// makes a printer through it. It says on stdout how many of the print
// libraries (Qt's print support, CUPS) were mapped before and after
// ("print libraries before: 0 after: 2"), or why the module could not be
// loaded ("cannot load: ...").

#include "platform/modules/print_module.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

int printLibrariesMapped() {
  bool printSupport = false, cups = false;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    printSupport |= line.find("/libQt6PrintSupport.so") != std::string::npos;
    cups |= line.find("/libcups.so") != std::string::npos;
  }
  return int(printSupport) + int(cups);
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int before = printLibrariesMapped();
  const platform::PrintModule module = platform::loadPrintModule(QString::fromLocal8Bit(argv[1]));
  if (!module.newPrinter) {
    std::printf("cannot load: %s\n", qPrintable(module.error));
    return 0;
  }
  const std::unique_ptr<platform::NotesPrinter> printer(module.newPrinter());
  // A printer that works: its page has a height whatever the desktop's printers.
  std::printf("print libraries before: %d after: %d page height: %s\n", before, printLibrariesMapped(),
              printer->pageHeight() > 0 ? "yes" : "no");
  return 0;
}
