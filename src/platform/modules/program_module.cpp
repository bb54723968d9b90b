#include "platform/modules/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {

QStringList programModulePlaces(const QString &programFolder, const QString &name) {
  const QString folder = QDir::cleanPath(programFolder) + QLatin1Char('/');
  return {folder + name, QDir::cleanPath(folder + QStringLiteral(TELVARIN_MODULES_FROM_BIN "/") + name)};
}

ModuleEntry loadProgramModule(const QString &programFolder, const QString &name, const char *entryName) {
  const QStringList places = programModulePlaces(programFolder, name);
  QString path;
  for (const QString &place : places)
    if (QFileInfo(place).isFile()) {
      path = place;
      break;
    }
  if (path.isEmpty())
    return {nullptr,
            QCoreApplication::translate("ProgramModule", "%1 is in neither %2").arg(name, places.join(" nor "))};
  // Bound in full now: a module that lacks a library fails here, not in the
  // middle of its work. The path is absolute, so no search path is used.
  void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, QString::fromLocal8Bit(::dlerror())};
  void *entry = ::dlsym(module, entryName);
  if (!entry) {
    ::dlclose(module);
    return {nullptr,
            QCoreApplication::translate("ProgramModule", "%1 has no %2").arg(path, QString::fromLatin1(entryName))};
  }
  return {entry, {}};
}

QString runningProgramFolder() {
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace platform
