// What a run of the real program killed with -9 half-way through a write
// leaves behind (an export's temporary file beside its target, a replace's
// temporary file in the data folder) is cleared away by the next run of the
// same writer, and only if it is the user's own; and a full disk during an
// import is told as what happened, nothing more.

#include "support/child_process.h"
#include "support/command_line_answer.h"
#include "support/private_data_set.h"
#include "support/second_user.h"
#include "support/x_session.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace {

void write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

const QByteArray kCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Newcomer\r\nN:Newcomer;;;;\r\nEND:VCARD\r\n";

ContactRecord named(const char *name) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(QString::fromLatin1(name));
  return r;
}

} // namespace

// A leftover is named as the killed run named it: the run's process id,
// which no longer runs, and a random part.
TEST(Leftovers, TheNextExportAndImportClearTheirOwnKilledRunsLeftoversAndNoOneElses) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  writeContact(folder, 0, 0, named("Ann Archer"));
  const QString dead = QString::number(endedProcessId());
  const QString out = program.home() + "/exp.vcf";
  const QString exportLeft = out + ".export-" + dead + "-1a2b3c4d";
  const QString replaceLeft = folder + "Group17.11.new-" + dead + "-Ab12Cd";
  write(exportLeft, "half an export");
  write(replaceLeft, "half a notes file");
  // Another user's, where that user could have left them: never removed.
  const bool asRoot = ::geteuid() == 0;
  const QString othersExport = out + ".export-" + dead + "-5e6f7a8b";
  const QString othersReplace = folder + "Group17.12.new-" + dead + "-Cd34Ef";
  if (asRoot)
    for (const QString &p : {othersExport, othersReplace}) {
      write(p, "another user's");
      ::chown(QFile::encodeName(p).constData(), kSecondUser, kAdminGroup);
    }

  const Answer exported = answer(program, {"--export", out});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_FALSE(QFile::exists(exportLeft)) << "the killed export's file stays";
  EXPECT_TRUE(QFile::exists(out));

  write(program.home() + "/new.vcf", kCard);
  const Answer imported = answer(program, {"--import", program.home() + "/new.vcf"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_FALSE(QFile::exists(replaceLeft)) << "the killed replace's file stays";

  if (asRoot)
    for (const QString &p : {othersExport, othersReplace}) EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
}

// The import meets a full disk: it says so, and not that a snapshot failed
// while the changes were saved as always, which they were not.
TEST(Leftovers, AFullDiskDuringAnImportIsToldAsWhatHappened) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  XSession x;
  Program program{x};
  const QString common = program.commonDataFolder();
  QDir().mkpath(common);
  ASSERT_EQ(::mount("tmpfs", QFile::encodeName(common).constData(), "tmpfs", 0, "size=512k,mode=0755"), 0);
  struct Unmount {
    QString at;
    ~Unmount() { ::umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
  } unmount{common};
  QByteArray names;
  for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
  write(groupNamesPath(common), names);
  writeContact(common, 0, 0, named("Ann Archer"));
  SettingsRecord s;
  s.DataLocation = 1;
  QDir().mkpath(program.privateDataFolder());
  writeSettings(program.privateDataFolder(), s);
  {
    QFile filler(common + ".filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  const QByteArray before = program.readFile(groupFilePath(common, 0));

  write(program.home() + "/new.vcf", kCard);
  const Answer imported = answer(program, {"--import", program.home() + "/new.vcf", "--group", "2"});
  EXPECT_NE(imported.exitCode, 0);
  EXPECT_EQ(imported.err, "telvarin: The disk is full.\n");
  EXPECT_EQ(program.readFile(groupFilePath(common, 0)), before);
}
