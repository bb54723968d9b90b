#pragma once
// The built program copied into a folder of its own, as tests and
// benchmarks give each run a program folder: the program with the files it
// finds from its own folder (the link launcher, the modules and the
// translations), side by side as in the build. The folder must exist.

#include <QDir>
#include <QFile>
#include <QString>

#ifndef TELVARIN_BINARY_DIR
#error "TELVARIN_BINARY_DIR must name the folder of the built telvarin"
#endif

namespace e2e {

inline const char *const kProgramFiles[] = {"telvarin",
                                            "lnch2",
                                            "telvarin-print.so",
                                            "telvarin-sync.so",
                                            "telvarin-calls.so",
                                            "telvarin-phone.so",
                                            "telvarin-numbers.so",
                                            "telvarin-directory.so"};

// `folder` ends in a slash.
inline void copyProgramInto(const QString &folder) {
  for (const char *name : kProgramFiles) {
    const QString from = QStringLiteral(TELVARIN_BINARY_DIR "/") + name;
    if (QFile::exists(from)) QFile::copy(from, folder + name);
  }
  const QDir translations(QStringLiteral(TELVARIN_BINARY_DIR "/translations"));
  if (!translations.exists()) return;
  QDir(folder).mkdir(QStringLiteral("translations"));
  for (const QString &qm : translations.entryList({QStringLiteral("*.qm")}, QDir::Files))
    QFile::copy(translations.filePath(qm), folder + QStringLiteral("translations/") + qm);
}

} // namespace e2e
