// Installing: what `cmake --install` puts where, that the desktop files
// validate, and the Debian package unpacked into a temporary root and run
// to a first run there, with the common data set in its state folder.

#include "support/x_session.h"

#include "store/records.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace {

const QString kPrefix = QStringLiteral(TELVARIN_INSTALL_PREFIX);
const QString kStateFolder = QStringLiteral(TELVARIN_STATE_DIR);

struct ToolRun {
  int exitCode = -1;
  QString output;
};

ToolRun run(const QString &program, const QStringList &args, int timeoutMs = 240000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(timeoutMs)) p.kill();
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Every file below `root`, as paths relative to it, sorted.
QStringList filesBelow(const QString &root) {
  QStringList files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  files.sort();
  return files;
}

QStringList expectedInstall() {
  QStringList files = {
      "bin/telvarin",
      TELVARIN_MODULE_DIR "/telvarin-print.so",
      TELVARIN_MODULE_DIR "/telvarin-sync.so",
      TELVARIN_MODULE_DIR "/telvarin-calls.so",
      TELVARIN_MODULE_DIR "/telvarin-phone.so",
      TELVARIN_MODULE_DIR "/telvarin-numbers.so",
      TELVARIN_MODULE_DIR "/telvarin-directory.so",
      "libexec/telvarin/lnch2",
      "share/applications/telvarin.desktop",
      "share/icons/hicolor/scalable/apps/telvarin.svg",
      "share/doc/telvarin/copyright",
      "share/man/man1/telvarin.1.gz",
      "share/metainfo/com.orvane.telvarin.metainfo.xml",
      "share/telvarin/translations/telvarin_de.qm",
      "share/telvarin/translations/telvarin_fr.qm",
  };
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    files << QStringLiteral("share/icons/hicolor/%1x%1/apps/telvarin.png").arg(size);
  files.sort();
  return files;
}

// What the package holds besides a plain install: files only Debian reads.
QStringList expectedPackage() {
  QStringList files = expectedInstall();
  files << "share/doc/telvarin/changelog.Debian.gz"
        << "share/lintian/overrides/telvarin";
  files.sort();
  return files;
}

} // namespace

TEST(Install, PutsEachFileInItsPlaceAndTheDesktopFilesValidate) {
  QTemporaryDir prefix;
  const ToolRun install =
      run(QStringLiteral(CMAKE_COMMAND), {"--install", TELVARIN_BINARY_DIR, "--prefix", prefix.path()});
  ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
  EXPECT_EQ(filesBelow(prefix.path()), expectedInstall());
  EXPECT_TRUE(QFileInfo(prefix.path() + "/bin/telvarin").isExecutable());
  EXPECT_TRUE(QFileInfo(prefix.path() + "/libexec/telvarin/lnch2").isExecutable());

  const ToolRun desktop = run("desktop-file-validate", {prefix.path() + "/share/applications/telvarin.desktop"});
  EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
  EXPECT_FALSE(desktop.output.contains("error")) << desktop.output.toStdString();
  const ToolRun appstream =
      run("appstreamcli", {"validate", "--no-net", prefix.path() + "/share/metainfo/com.orvane.telvarin.metainfo.xml"});
  EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();

  const QByteArray entry = [&] {
    QFile f(prefix.path() + "/share/applications/telvarin.desktop");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  EXPECT_TRUE(entry.contains("\nMimeType=x-scheme-handler/tel;x-scheme-handler/callto;\n"));
  EXPECT_TRUE(entry.contains("\nExec=telvarin %u\n"));

  // The rendered sizes, kept to be looked at.
  for (int size : {16, 48, 256}) {
    const QString to = QStringLiteral(TELVARIN_SCREENSHOT_DIR "/icon_%1.png").arg(size);
    QFile::remove(to);
    QFile::copy(prefix.path() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/telvarin.png").arg(size), to);
  }
}

namespace {

class Package : public ::testing::Test {
protected:
  QTemporaryDir work;
  QString deb;
  QString root() const { return work.path() + "/root"; }
  QString home() const { return work.path() + "/home"; }
  QString installed(const QString &relative) const { return root() + kPrefix + "/" + relative; }
  QString stateFolder() const { return root() + kStateFolder + "/"; }

  void SetUp() override {
    const ToolRun pack = run(QStringLiteral(CPACK_COMMAND), {"-G", "DEB", "-B", work.path() + "/out", "--config",
                                                             TELVARIN_BINARY_DIR "/CPackConfig.cmake"});
    ASSERT_EQ(pack.exitCode, 0) << pack.output.toStdString();
    const QStringList debs = QDir(work.path() + "/out").entryList({"telvarin_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << pack.output.toStdString();
    deb = work.path() + "/out/" + debs.first();
    const ToolRun unpack = run("dpkg-deb", {"-x", deb, root()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
    QDir().mkpath(home());
  }

  QProcess *start(QProcess &p, const XSession &x) { return start(p, x, installed("bin/telvarin")); }
  QProcess *start(QProcess &p, const XSession &x, const QString &binary) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("HOME", home());
    env.remove("XDG_DATA_HOME");
    env.remove("XDG_CONFIG_HOME");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_RUNTIME_DIR", work.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(binary, {});
    p.waitForStarted(5000);
    return &p;
  }
};

} // namespace

TEST_F(Package, HoldsTheInstallWithItsDependenciesAndMaintainerScripts) {
  QStringList files;
  for (const QString &f : expectedPackage()) files << kPrefix.mid(1) + "/" + f;
  files.sort();
  EXPECT_EQ(filesBelow(root()), files);

  const QString depends = run("dpkg-deb", {"-f", deb, "Depends"}).output;
  EXPECT_TRUE(depends.contains("libqt6widgets6")) << depends.toStdString();
  // The print module's libraries, which the program loads at the first print.
  EXPECT_TRUE(depends.contains("libqt6printsupport6")) << depends.toStdString();
  EXPECT_TRUE(depends.contains("libcups2")) << depends.toStdString();
  // The sync module's, loaded at the first sync.
  EXPECT_TRUE(depends.contains("libqt6network6")) << depends.toStdString();
  EXPECT_TRUE(depends.contains("libqt6keychain1")) << depends.toStdString();
  // The calls module's, loaded at the first dial, and the SQLite driver it opens.
  EXPECT_TRUE(depends.contains(QRegularExpression("\\blibqt6sql6(?![-\\w])"))) << depends.toStdString();
  EXPECT_TRUE(depends.contains("libqt6sql6-sqlite")) << depends.toStdString();
  const QString recommends = run("dpkg-deb", {"-f", deb, "Recommends"}).output;
  EXPECT_TRUE(recommends.contains("libxi6")) << recommends.toStdString();
  EXPECT_TRUE(recommends.contains("libxtst6")) << recommends.toStdString();
  EXPECT_TRUE(depends.contains("xdg-utils")) << depends.toStdString();
  // The sync's password store, which the sync names when it is missing.
  EXPECT_EQ(run("dpkg-deb", {"-f", deb, "Suggests"}).output.trimmed(), "gnome-keyring | kwalletmanager");
  EXPECT_EQ(run("dpkg-deb", {"-f", deb, "Homepage"}).output.trimmed(), "https://www.orvane.com/");
  const ToolRun control = run("dpkg-deb", {"-e", deb, work.path() + "/control"});
  ASSERT_EQ(control.exitCode, 0) << control.output.toStdString();
  for (const char *script : {"postinst", "postrm"})
    EXPECT_TRUE(QFileInfo(work.path() + "/control/" + script).isExecutable()) << script;
  QFile postinst(work.path() + "/control/postinst");
  ASSERT_TRUE(postinst.open(QIODevice::ReadOnly));
  const QByteArray text = postinst.readAll();
  EXPECT_TRUE(text.contains("STATE='" + kStateFolder.toUtf8() + "'"));
  EXPECT_TRUE(text.contains("chmod 2775"));
}

TEST_F(Package, TheUnpackedProgramRunsToAFirstRunWithTheCommonSetInTheStateFolder) {
  // What the post-install script makes; dpkg-deb -x runs no scripts.
  ASSERT_TRUE(QDir().mkpath(stateFolder()));
  QFile::setPermissions(stateFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther);
  XSession x;
  QProcess program;
  start(program, x);
  QString window;
  ASSERT_TRUE(waitUntil(
      [&] {
        const QStringList found = x.windowsNamed("^ Telvarin {10}");
        window = found.isEmpty() ? QString() : found.first();
        return !window.isEmpty() && x.isViewable(window);
      },
      std::chrono::seconds(30)))
      << "the first run's window did not appear";
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/installed_first_run.png"));

  const QString privateFolder = home() + "/.local/share/Orvane Software/Telvarin_Data/";
  EXPECT_EQ(QFileInfo(privateFolder + "Dial.ini").size(), 42);
  for (const char *name : {"Groupnames.dat", "Group0.dat", "Group1.dat", "Group2.dat"}) {
    EXPECT_TRUE(QFileInfo::exists(stateFolder() + name)) << name;
    EXPECT_FALSE(QFileInfo::exists(privateFolder + name)) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(installed("bin/Data"))) << "nothing is written beside the installed program";
  program.kill();
  program.waitForFinished(5000);
}

TEST_F(Package, LintianFindsNothingAtItsDefaultLevel) {
  if (QStandardPaths::findExecutable("lintian").isEmpty()) GTEST_SKIP() << "lintian is not installed";
  // Packed for /usr, as ./scripts/package packs it; this build's own prefix
  // may be /usr/local, which a Debian package never fills.
  const ToolRun pack = run(QStringLiteral(CPACK_COMMAND),
                           {"-G", "DEB", "-B", work.path() + "/usr-out", "-D", "CPACK_PACKAGING_INSTALL_PREFIX=/usr",
                            "--config", TELVARIN_BINARY_DIR "/CPackConfig.cmake"});
  ASSERT_EQ(pack.exitCode, 0) << pack.output.toStdString();
  const QStringList debs = QDir(work.path() + "/usr-out").entryList({"telvarin_*.deb"}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << pack.output.toStdString();
  const ToolRun lint = run("lintian", {work.path() + "/usr-out/" + debs.first()});
  EXPECT_EQ(lint.exitCode, 0) << lint.output.toStdString();
  for (const QString &line : lint.output.split('\n'))
    EXPECT_FALSE(line.startsWith("E: ") || line.startsWith("W: ")) << line.toStdString();
}

namespace {

// dpkg working on a root of its own: a database and the system files its
// scripts change (the group file among them), copied into a folder. The
// scripts run without a chroot and work inside $DPKG_ROOT; each command runs
// in a private mount namespace that lays the copied /etc over the real one,
// so that dpkg and dpkg-statoverride look group names up in the copy. The
// machine's own database and groups stay as they are.
class DpkgRoot {
public:
  explicit DpkgRoot(const QString &root) : root_(root) {
    for (const char *dir : {"var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers", "etc"})
      QDir().mkpath(root_ + "/" + dir);
    for (const char *file : {"var/lib/dpkg/status", "var/lib/dpkg/available"})
      QFile(root_ + "/" + file).open(QIODevice::WriteOnly);
    for (const char *file : {"group", "gshadow", "passwd", "shadow", "login.defs", "nsswitch.conf"})
      QFile::copy(QStringLiteral("/etc/") + file, root_ + "/etc/" + file);
  }
  QString path(const QString &inside) const { return root_ + inside; }
  // `command` in the namespace; "dpkg" and "dpkg-statoverride" there mean
  // the tools working on this root.
  ToolRun sh(QString command) const {
    command.replace("dpkg-statoverride ", "dpkg-statoverride --root='" + root_ + "' ");
    command.replace("dpkg ", "dpkg --root='" + root_ + "' --force-script-chrootless --force-depends ");
    return run("unshare", {"--mount", "sh", "-c",
                           "mount --make-rprivate / && mount --bind '" + root_ + "/etc' /etc && " + command});
  }
  bool hasGroup() const {
    QFile f(root_ + "/etc/group");
    return f.open(QIODevice::ReadOnly) && ("\n" + f.readAll()).contains("\ntelvarin:");
  }

private:
  QString root_;
};

// The package in a dpkg root of the test's own, installed.
class PackageInDpkgRoot : public Package {
protected:
  std::unique_ptr<DpkgRoot> dpkg;
  QString install;

  void SetUp() override {
    Package::SetUp();
    if (HasFatalFailure()) return;
    if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
    dpkg = std::make_unique<DpkgRoot>(work.path() + "/dpkgroot");
    if (dpkg->sh("true").exitCode != 0) GTEST_SKIP() << "no private mount namespace here";
    install = "dpkg -i '" + deb + "'";
    const ToolRun step = dpkg->sh(install);
    ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  }
};

} // namespace

TEST_F(PackageInDpkgRoot, APurgeWithALocalStatOverrideLeavesDpkgWorking) {
  ToolRun step;
  EXPECT_TRUE(dpkg->hasGroup());
  struct stat state {};
  ASSERT_EQ(::stat(QFile::encodeName(dpkg->path(kStateFolder)).constData(), &state), 0);
  EXPECT_EQ(state.st_mode & 07777, 02775u);
  // The administrator takes the state folder over, as the post-install
  // script invites, and gives another folder to the group as well.
  QDir().mkpath(dpkg->path("/srv/shared"));
  step = dpkg->sh("dpkg-statoverride --add root telvarin 2770 " + kStateFolder +
                  " && dpkg-statoverride --add root telvarin 2770 /srv/shared");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();

  step = dpkg->sh("dpkg --purge telvarin");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dpkg->path(kStateFolder)));
  const QString overrides = dpkg->sh("dpkg-statoverride --list").output;
  EXPECT_FALSE(overrides.contains(kStateFolder)) << overrides.toStdString();
  EXPECT_TRUE(dpkg->hasGroup()) << "the group another override names stays";
  step = dpkg->sh(install);
  EXPECT_EQ(step.exitCode, 0) << "dpkg no longer unpacks\n" << step.output.toStdString();

  // Without an override that names it, a purge removes the group.
  step = dpkg->sh("dpkg-statoverride --remove /srv/shared && dpkg --purge telvarin");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  EXPECT_FALSE(dpkg->hasGroup());
  step = dpkg->sh(install);
  EXPECT_EQ(step.exitCode, 0) << step.output.toStdString();
}

namespace {

// The README's commands that remove the common contacts a purge kept, as an
// administrator copies them from it: the indented lines of its uninstall
// section after the purge, with "sudo " dropped (the tests run as root).
QStringList readmeRemovalSteps() {
  QFile f(QStringLiteral(TELVARIN_SOURCE_DIR "/README.md"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(f.readAll());
  const qsizetype section = text.indexOf("\n## Uninstalling\n");
  const qsizetype purge = text.indexOf("sudo apt purge telvarin", section);
  if (section < 0 || purge < 0) return {};
  const qsizetype end = text.indexOf("\n## ", purge);
  QStringList steps;
  for (const QString &line : text.mid(purge, end - purge).split('\n').mid(1))
    if (line.startsWith("    sudo ")) steps << QString(line.trimmed()).replace("sudo ", "");
  return steps;
}

} // namespace

TEST_F(PackageInDpkgRoot, TheReadmesRemovalOfTheContactsAPurgeKeptLeavesDpkgWorking) {
  ToolRun step;
  step = dpkg->sh("dpkg-statoverride --add root telvarin 2770 " + kStateFolder);
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  QFile contacts(dpkg->path(kStateFolder) + "/Group0.dat");
  ASSERT_TRUE(contacts.open(QIODevice::WriteOnly));
  ContactRecord ann = blankContactRecord();
  ann.main.name = FieldText(QStringLiteral("Ann Archer"));
  ASSERT_EQ(contacts.write(ann.encode()), ContactRecord::kSize);
  contacts.close();

  // The contacts are the users': the purge keeps them, and with them the
  // folder, its override and the group.
  step = dpkg->sh("dpkg --purge telvarin");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  ASSERT_TRUE(QFileInfo::exists(dpkg->path(kStateFolder) + "/Group0.dat"));
  ASSERT_TRUE(dpkg->sh("dpkg-statoverride --list").output.contains(kStateFolder));
  ASSERT_TRUE(dpkg->hasGroup());

  const QStringList steps = readmeRemovalSteps();
  ASSERT_FALSE(steps.isEmpty()) << "the README's uninstall section lists no removal steps";
  for (QString command : steps) {
    // The state folder of this root, where a command names it as a path
    // (dpkg-statoverride names it inside the root on its own).
    if (!command.startsWith("dpkg-statoverride ")) command.replace(kStateFolder, dpkg->path(kStateFolder));
    step = dpkg->sh(command);
    EXPECT_EQ(step.exitCode, 0) << command.toStdString() << "\n" << step.output.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(dpkg->path(kStateFolder)));
  EXPECT_FALSE(dpkg->sh("dpkg-statoverride --list").output.contains("telvarin"));
  EXPECT_FALSE(dpkg->hasGroup());
  step = dpkg->sh(install);
  EXPECT_EQ(step.exitCode, 0) << "dpkg no longer installs\n" << step.output.toStdString();
}

// A purge takes away what a run of the installed program wrote for a set
// without contacts (as root's run does), and keeps a folder that holds one.
TEST_F(PackageInDpkgRoot, APurgeRemovesWhatHoldsNoContactAndKeepsAContact) {
  {
    XSession x;
    QProcess program;
    start(program, x, dpkg->path(kPrefix + "/bin/telvarin"));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(dpkg->path(kStateFolder) + "/Group2.dat"); },
                          std::chrono::seconds(30)))
        << "the first run wrote no common set";
    ASSERT_TRUE(waitUntil([&] { return !x.windowsNamed("^ Telvarin {10}").isEmpty(); }, std::chrono::seconds(30)));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
  }
  const QString group1 = dpkg->path(kStateFolder) + "/Group1.dat";
  const auto writeSlot7 = [&](const ContactRecord &record) {
    QFile f(group1);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.size(), kGroupFileSize);
    f.seek(7 * ContactRecord::kSize);
    ASSERT_EQ(f.write(record.encode()), ContactRecord::kSize);
  };
  ContactRecord ann = blankContactRecord();
  ann.main.name = FieldText(QStringLiteral("Ann Archer"));
  writeSlot7(ann);

  ToolRun step = dpkg->sh("dpkg --purge telvarin");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  EXPECT_TRUE(QFileInfo::exists(group1)) << "the contact's file went with the purge";
  EXPECT_TRUE(QFileInfo::exists(dpkg->path(kStateFolder) + "/Groupnames.dat"));
  EXPECT_TRUE(dpkg->hasGroup());

  // The contact deleted, as the program blanks a slot: the next purge
  // leaves nothing behind.
  writeSlot7(blankContactRecord());
  step = dpkg->sh(install + " && dpkg --purge telvarin");
  ASSERT_EQ(step.exitCode, 0) << step.output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dpkg->path(kStateFolder)));
  EXPECT_FALSE(dpkg->hasGroup());
}

// An installed program finds its translations from its own folder,
// wherever the tree was put.
TEST(Install, TheInstalledProgramSpeaksTheDesktopsLanguage) {
  QTemporaryDir prefix;
  ASSERT_EQ(run(QStringLiteral(CMAKE_COMMAND), {"--install", TELVARIN_BINARY_DIR, "--prefix", prefix.path()}).exitCode,
            0);
  const auto help = [&](const char *lang) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    p.setProcessEnvironment(env);
    p.start(prefix.path() + "/bin/telvarin", {"--help"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString english = help("C.UTF-8");
  ASSERT_TRUE(english.startsWith("Usage: telvarin")) << english.toStdString();
  EXPECT_NE(help("de_DE.UTF-8"), english);
  EXPECT_NE(help("fr_FR.UTF-8"), english);
}

TEST(Install, TheManualPageNamesEveryOptionOfTheUsageAndFormatsWithoutWarnings) {
  const ToolRun help = run(QStringLiteral(TELVARIN_BINARY_DIR "/telvarin"), {"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output.toStdString();
  QFile page(QStringLiteral(TELVARIN_SOURCE_DIR "/dist/telvarin.1"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString source = QString::fromUtf8(page.readAll());
  QStringList options;
  for (const QRegularExpressionMatch &m : QRegularExpression("--[a-z][a-z0-9-]*").globalMatch(help.output))
    if (!options.contains(m.captured())) options << m.captured();
  ASSERT_GE(options.size(), 5) << help.output.toStdString();
  for (QString option : options) {
    const QString escaped = option.replace('-', "\\-");
    EXPECT_TRUE(source.contains(escaped)) << "the manual page does not name " << option.toStdString();
  }
  EXPECT_TRUE(source.contains("\n.SH KEYS\n"));

  if (QStandardPaths::findExecutable("man").isEmpty()) GTEST_SKIP() << "man is not installed";
  QProcess man;
  man.start("man", {"--warnings", "-E", "UTF-8", "-l", page.fileName()});
  ASSERT_TRUE(man.waitForFinished(60000));
  EXPECT_EQ(man.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(man.readAllStandardError()), QString());
  EXPECT_TRUE(man.readAllStandardOutput().contains("KEYS"));
}
