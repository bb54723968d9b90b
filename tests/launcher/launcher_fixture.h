#pragma once
// A fresh user (HOME, XDG_DATA_HOME) and a recording xdg-open first on PATH,
// so the real lnch2 can run without opening anything on the machine.

#include "store/session.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

struct LauncherRun {
  int exitCode = -1;
  QString errors;
};

class LauncherFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Folders for a program installed in `programFolder` (which need not hold
  // a launcher: starting a missing one must be quiet).
  Folders foldersFor(const QString &programFolder) const;
  // Copies the built lnch2 into `folder`, creating it.
  void installLauncher(const QString &folder) const;

  LauncherRun runLauncher() const; // the built lnch2, waited for
  // The arguments xdg-open was given, or nothing when it was not run.
  std::optional<QStringList> opened() const;
  std::optional<QStringList> waitForOpened(int timeoutMs = 10000) const;
  void forgetOpened() const;
  std::optional<QByteArray> launchFileBytes() const; // nothing: no lnch.dat

  QString path(const QString &relative) const { return tmp_.filePath(relative); }
  Session session;

private:
  QTemporaryDir tmp_;
  std::map<QByteArray, std::optional<QByteArray>> savedEnv_;
};
