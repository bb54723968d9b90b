/*
 * Ties the print module's file and entry names to the shared module loader.
 */
#include "platform/modules/print_module.h"

#include "platform/modules/program_module.h"

namespace platform {

QString printModuleName() { return QStringLiteral("telvarin-print.so"); }

QStringList printModulePlaces(const QString &programFolder) {
  return programModulePlaces(programFolder, printModuleName());
}

PrintModule loadPrintModule(const QString &programFolder) {
  const ModuleEntry module = loadProgramModule(programFolder, printModuleName(), kPrintModuleEntry);
  // A failed load leaves entry null, so newPrinter is null too and error tells why.
  return {reinterpret_cast<NewDefaultNotesPrinter>(module.entry), module.error};
}

} // namespace platform
