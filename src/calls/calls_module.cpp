/*
 * Loads the calls module from the program's folder and calls its one entry for a store. A module
 * that will not load is reported on the standard error and gives no store.
 */
#include "calls/calls_module.h"

#include "platform/modules/program_module.h"

#include <QCoreApplication>

#include <cstdio>

QString callsModuleName() { return QStringLiteral("telvarin-calls.so"); }

std::unique_ptr<CallStore> callStoreFrom(const QString &programFolder, const QString &folder, int kept) {
  const platform::ModuleEntry module = platform::loadProgramModule(programFolder, callsModuleName(), kCallsModuleEntry);
  if (!module.entry) {
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(
            QCoreApplication::translate("CallsModule", "the call log support cannot be loaded: %1").arg(module.error)));
    return nullptr;
  }
  return std::unique_ptr<CallStore>(reinterpret_cast<NewCallStore>(module.entry)(folder, kept));
}
