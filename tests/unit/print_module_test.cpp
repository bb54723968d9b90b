// The print module is found only in the program's own places, maps the
// print libraries only once loaded, and a missing or wrong module is told,
// not run.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProbeRun {
  QString out;
  bool finished = false;
};

ProbeRun probe(const QString &programFolder, const QString &workingFolder = {}, const QProcessEnvironment &extra = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString &name : extra.keys()) env.insert(name, extra.value(name));
  p.setProcessEnvironment(env);
  if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
  p.start(QStringLiteral(PRINT_MODULE_PROBE), {programFolder});
  const bool finished = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return {QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), finished};
}

const QString kLoaded = QStringLiteral("print libraries before: 0 after: 2 page height: yes");
const QString kModule = QStringLiteral(PRINT_MODULE);

} // namespace

TEST(PrintModule, IsFoundBesideTheProgramOrInItsInstalledPlaceAndMapsThePrintLibrariesOnlyWhenLoaded) {
  QTemporaryDir root;
  // An installed tree: the program in bin, the module where the install puts it.
  const QString bin = root.path() + "/usr/" TELVARIN_INSTALL_BINDIR;
  const QString installedModule = root.path() + "/usr/" TELVARIN_MODULE_DIR "/telvarin-print.so";
  ASSERT_TRUE(QDir().mkpath(bin));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(installedModule).path()));
  ASSERT_TRUE(QFile::copy(kModule, installedModule));
  // A user's own folder holding a copy of the build.
  const QString own = root.path() + "/own";
  ASSERT_TRUE(QDir().mkpath(own));
  ASSERT_TRUE(QFile::copy(kModule, own + "/telvarin-print.so"));

  for (const QString &folder : {QStringLiteral(TELVARIN_BINARY_DIR), bin, own}) {
    const ProbeRun run = probe(folder);
    ASSERT_TRUE(run.finished) << folder.toStdString();
    EXPECT_EQ(run.out, kLoaded) << folder.toStdString();
  }
}

TEST(PrintModule, AMissingDamagedOrForeignModuleIsToldAndNothingElseIsTried) {
  QTemporaryDir root;
  const auto folderWith = [&](const QString &name, const QString &moduleFrom, const QByteArray &moduleBytes) {
    const QString folder = root.path() + "/" + name;
    QDir().mkpath(folder);
    if (!moduleFrom.isEmpty()) QFile::copy(moduleFrom, folder + "/telvarin-print.so");
    if (!moduleBytes.isEmpty()) {
      QFile f(folder + "/telvarin-print.so");
      if (f.open(QIODevice::WriteOnly)) f.write(moduleBytes);
    }
    return folder;
  };
  QProcessEnvironment planted;
  // A library path names the build's folder, where a module lies: still not
  // taken, nor the one in the working folder.
  planted.insert("LD_LIBRARY_PATH", QStringLiteral(TELVARIN_BINARY_DIR));
  const struct {
    QString folder;
    QString workingFolder;
    QProcessEnvironment environment;
    QString says;
  } cases[] = {
      {folderWith("empty", {}, {}), {}, {}, "is in neither"},
      {folderWith("elsewhere", {}, {}), QStringLiteral(TELVARIN_BINARY_DIR), planted, "is in neither"},
      {folderWith("damaged", {}, QByteArray("not a library\n")), {}, {}, "telvarin-print.so"},
      {folderWith("foreign", QStringLiteral(NOT_A_PRINT_MODULE), {}),
       {},
       {},
       "has no telvarin_new_default_notes_printer_v1"},
  };
  for (const auto &c : cases) {
    const ProbeRun run = probe(c.folder, c.workingFolder, c.environment);
    ASSERT_TRUE(run.finished) << c.folder.toStdString();
    EXPECT_TRUE(run.out.startsWith("cannot load: ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(c.says)) << run.out.toStdString();
  }
}
