#pragma once
// Running another program that reads or writes the same files (python3 with
// vobject, khard, abook): `input` on its standard input, its standard output
// back. A start that fails, a run over 30 s or a non-zero exit fails the
// test that asked, with what the program said on its standard error.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline QByteArray runPeerProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {}) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForStarted()) << program.toStdString();
  p.write(input);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}
