#pragma once
// The real program read as a screen reader reads it: the program runs with
// its accessibility always on and the accessibility bus in the test's own
// run-time folder, and tests/e2e/atspi/walk.py (ATSPI_WALK) lists what it
// finds in the program's windows. Used where the program runs as a process
// of its own.

#include "support/x_session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace e2e {

// Points the test's session bus at `runtimeFolder` for the accessibility
// bus's socket, and adds to `env` what the program needs to be read; false
// when the bus could not be told.
inline bool prepareScreenReader(const QString &runtimeFolder, QProcessEnvironment &env) {
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  return QProcess::execute(QStringLiteral("dbus-update-activation-environment"),
                           {QStringLiteral("XDG_RUNTIME_DIR=") + runtimeFolder}) == 0;
}

// What a screen reader finds in every window the program `pid` shows now,
// and hears while the xdotool commands `then` run.
inline QString walkProgram(const XSession &x, qint64 pid, const QString &then = {}) {
  QProcess walker;
  walker.setProcessChannelMode(QProcess::MergedChannels);
  QStringList args{QStringLiteral(ATSPI_WALK), QString::number(pid)};
  if (!then.isEmpty()) args << QStringLiteral("--then") << then;
  QProcessEnvironment walkerEnv = QProcessEnvironment::systemEnvironment();
  walkerEnv.insert(QStringLiteral("DISPLAY"), x.display()); // for the walker's xdotool
  walker.setProcessEnvironment(walkerEnv);
  walker.start(QStringLiteral("/usr/bin/python3"), args);
  walker.waitForFinished(90000);
  return QString::fromUtf8(walker.readAll());
}

} // namespace e2e
