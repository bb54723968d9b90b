/*
 * Builds each test's private world. SetUp makes a temporary home, data and runtime folder and a
 * shell xdg-open that records its arguments in the file "opened". It then points the environment
 * at them, saving each variable's earlier value for TearDown. Tests start the built lnch2 with
 * runLauncher, read what it passed on with opened or waitForOpened, and read the program's launch
 * file with launchFileBytes.
 */
#include "launcher_fixture.h"

#include "dialing/links.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

// Only the first change to a name is saved, so setting a variable twice still restores its value
// from before the test; a variable that was unset is saved as nullopt and unset again.
void setEnv(std::map<QByteArray, std::optional<QByteArray>> &saved, const char *name, const QByteArray &value) {
  if (!saved.count(name)) saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  qputenv(name, value);
}

} // namespace

void LauncherFixture::SetUp() {
  ASSERT_TRUE(tmp_.isValid());
  QDir(tmp_.path()).mkpath(QStringLiteral("home"));
  QDir(tmp_.path()).mkpath(QStringLiteral("bin"));
  QFile script(path(QStringLiteral("bin/xdg-open")));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // Each argument ends with a NUL byte; the rename makes the record appear
  // whole to a test polling for it.
  const QString record = path(QStringLiteral("opened"));
  script.write(
      QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(record).toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  setEnv(savedEnv_, "HOME", QFile::encodeName(path(QStringLiteral("home"))));
  setEnv(savedEnv_, "XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
  QDir(tmp_.path()).mkpath(QStringLiteral("run"));
  QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setEnv(savedEnv_, "XDG_RUNTIME_DIR", QFile::encodeName(path(QStringLiteral("run"))));
  // Putting the fake bin first makes the recording xdg-open win over the machine's own.
  setEnv(savedEnv_, "PATH", QFile::encodeName(path(QStringLiteral("bin"))) + ":" + qgetenv("PATH"));
  setEnv(savedEnv_, "LC_ALL", "C.UTF-8");

  // Until a test installs a launcher, the program folder holds none, so starting it must pass
  // quietly.
  session.folders = foldersFor(path(QStringLiteral("no launcher here")));
}

void LauncherFixture::TearDown() {
  for (const auto &[name, value] : savedEnv_) {
    if (value) qputenv(name.constData(), *value);
    else qunsetenv(name.constData());
  }
}

Folders LauncherFixture::foldersFor(const QString &programFolder) const { return resolveFolders(programFolder); }

void LauncherFixture::installLauncher(const QString &folder) const {
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(QStringLiteral(LNCH2_PATH), folder + QStringLiteral("/lnch2")));
}

LauncherRun LauncherFixture::runLauncher() const {
  QProcess p;
  p.start(QStringLiteral(LNCH2_PATH), {});
  EXPECT_TRUE(p.waitForFinished(30000));
  // A process that did not exit normally reports -1 in place of its exit code.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

std::optional<QStringList> LauncherFixture::opened() const {
  QFile f(path(QStringLiteral("opened")));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList args;
  // The record ends each argument with a NUL. For example, a then b are stored as "a\0b\0", which
  // splits into a, b and an empty last piece that removeLast drops.
  for (const QByteArray &a : f.readAll().split('\0')) args << QString::fromUtf8(a);
  args.removeLast(); // after the last terminator
  return args;
}

std::optional<QStringList> LauncherFixture::waitForOpened(int timeoutMs) const {
  QElapsedTimer t;
  t.start();
  // Polls every 20 ms; the call after the loop still catches a record that arrived during the last
  // sleep.
  while (!t.hasExpired(timeoutMs)) {
    if (auto args = opened()) return args;
    QThread::msleep(20);
  }
  return opened();
}

void LauncherFixture::forgetOpened() const { QFile::remove(path(QStringLiteral("opened"))); }

std::optional<QByteArray> LauncherFixture::launchFileBytes() const {
  QFile f(launchFilePath());
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}
