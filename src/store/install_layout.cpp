/*
 * Maps a running program's folder to the state folder of its install layout: the installed bin
 * folder must end the program's cleaned path, and the state folder is placed below whatever comes
 * before it.
 */
#include "store/install_layout.h"

#include <QDir>

std::optional<QString> installedStateFolder(const QString &programFolder) {
  return installedStateFolder(programFolder, QStringLiteral(TELVARIN_INSTALL_BINDIR),
                              QStringLiteral(TELVARIN_STATE_DIR));
}

std::optional<QString> installedStateFolder(const QString &programFolder, const QString &installedBinFolder,
                                            const QString &stateFolder) {
  const QString program = QDir::cleanPath(programFolder);
  const QString bin = QDir::cleanPath(installedBinFolder);
  if (!QDir::isAbsolutePath(bin) || !QDir::isAbsolutePath(stateFolder) || bin == QLatin1String("/")) return {};
  if (!program.endsWith(bin)) return {};
  // `bin` starts with "/", so the root ends where a folder name ends.
  const QString root = program.chopped(bin.size());
  return root + QDir::cleanPath(stateFolder) + QLatin1Char('/');
}
