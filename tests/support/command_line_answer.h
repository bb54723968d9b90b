#pragma once
// A start of the real program that only answers its command line, without
// a display, as a terminal or a script would run it.

#include "support/x_session.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace e2e {

struct Answer {
  int exitCode = -1; // -1 when it did not end by itself
  QString out, err;
};

// The program's environment, without a display.
inline QProcessEnvironment noDisplay(const Program &program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("XDG_DATA_HOME");
  env.insert("HOME", program.home());
  env.insert("XDG_RUNTIME_DIR", QDir(program.programFolder() + "..").absolutePath());
  return env;
}

inline Answer answer(const Program &program, const QStringList &arguments) {
  QProcess p;
  p.setProcessEnvironment(noDisplay(program));
  p.start(program.programFolder() + "telvarin", arguments);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

} // namespace e2e
