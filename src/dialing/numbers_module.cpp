#include "dialing/numbers_module.h"

#include "platform/modules/program_module.h"

#include <QCoreApplication>

#include <cstdio>

QString numbersModuleName() { return QStringLiteral("telvarin-numbers.so"); }

const NumberRule *numberRule() {
  // Loaded once, from whichever thread asks first; a module that failed is
  // not tried again, so that a search over every number pays for one try.
  static const NumberRule *const rule = []() -> const NumberRule * {
    const platform::ModuleEntry module =
        platform::loadProgramModule(platform::runningProgramFolder(), numbersModuleName(), kNumbersModuleEntry);
    if (!module.entry) {
      std::fprintf(stderr, "telvarin: %s\n",
                   qPrintable(QCoreApplication::translate("NumbersModule",
                                                          "the number rules cannot be loaded; numbers are matched by "
                                                          "their digits alone: %1")
                                  .arg(module.error)));
      return nullptr;
    }
    return reinterpret_cast<NumberRuleEntry>(module.entry)();
  }();
  return rule;
}
