/*
 * Finds the print module beside the program or in the installed modules folder, loads it with
 * dlopen and looks up its printer factory; each failure returns a null factory with a message for
 * the log.
 */
#include "platform/print_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {

QString printModuleName() { return QStringLiteral("telvarin-print.so"); }

QStringList printModulePlaces(const QString &programFolder) {
  const QString folder = QDir::cleanPath(programFolder) + QLatin1Char('/');
  // The suffix TELVARIN_PRINT_MODULE_FROM_BIN is joined to the program folder and cleaned, so any
  // ".." in it folds away.
  return {folder + printModuleName(),
          QDir::cleanPath(folder + QStringLiteral(TELVARIN_PRINT_MODULE_FROM_BIN "/") + printModuleName())};
}

PrintModule loadPrintModule(const QString &programFolder) {
  const QStringList places = printModulePlaces(programFolder);
  QString path;
  for (const QString &place : places)
    if (QFileInfo(place).isFile()) {
      path = place;
      break;
    }
  if (path.isEmpty()) return {nullptr, QStringLiteral("%1 is in neither %2").arg(printModuleName(), places.join(" nor "))};
  // Bound in full now: a module that lacks a library fails here, not in the
  // middle of a print.
  void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, QString::fromLocal8Bit(::dlerror())};
  auto entry = reinterpret_cast<NewDefaultNotesPrinter>(::dlsym(module, kPrintModuleEntry));
  // Without the entry the module is closed again; a found entry leaves it loaded for good.
  if (!entry) {
    ::dlclose(module);
    return {nullptr, QStringLiteral("%1 has no %2").arg(path, QString::fromLatin1(kPrintModuleEntry))};
  }
  return {entry, {}};
}

} // namespace platform
