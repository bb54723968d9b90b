// Contacts brought in and taken out with the real program: an import from
// the command line while a copy runs shows at once in its columns; a large
// import killed again and again leaves every file whole and every contact
// at most once, and finishes on the next run.

#include "support/private_data_set.h"
#include "support/slot_places.h"
#include "support/x_session.h"

#include "store/atomic_file.h"
#include "store/group_files.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <set>

#include <csignal>

using namespace e2e;

namespace {

struct Answer {
  int exitCode = -1;
  QString out, err;
};

// The program's environment, without a display.
QProcessEnvironment noDisplay(const Program &program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("XDG_DATA_HOME");
  env.insert("HOME", program.home());
  env.insert("XDG_RUNTIME_DIR", QDir(program.programFolder() + "..").absolutePath());
  return env;
}

Answer answer(const Program &program, const QStringList &arguments) {
  QProcess p;
  p.setProcessEnvironment(noDisplay(program));
  p.start(program.programFolder() + "telvarin", arguments);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Card i of a large file; every seventh has notes that say whose they are.
QByteArray manyCards(int count) {
  QByteArray file;
  for (int i = 0; i < count; ++i) {
    file += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person %1\r\nN:%1;Person;;;\r\nTEL;TYPE=CELL:+1 555 %2\r\n"
                           "EMAIL:p%1@example.org\r\n")
                .arg(i)
                .arg(i, 6, 10, QLatin1Char('0'))
                .toUtf8();
    if (i % 7 == 0) file += QStringLiteral("NOTE:Notes of person %1\\nsecond line\r\n").arg(i).toUtf8();
    file += "END:VCARD\r\n";
  }
  return file;
}

TEST(ExchangeCommandLine, ImportWhileACopyRunsShowsTheContactsAtOnce) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  ContactRecord ann = BlankContactRecord();
  ann.main.name = ansi::padded("Ann Archer");
  writeContact(folder, 0, 0, ann);
  program.start();
  QString window;
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
  ASSERT_TRUE(program.start()->waitForFinished(10000));
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));

  writeFile(program.home() + "/red.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Rita Red\r\nTEL:555 0100\r\n"
                                         "X-TELVARIN-COLOR:000000FF\r\nEND:VCARD\r\n");
  const Answer imported = answer(program, {"--import", program.home() + "/red.vcf", "--group", "1"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_TRUE(imported.out.startsWith("Imported: 1\n")) << imported.out.toStdString();
  EXPECT_EQ(readContact(folder, 0, 1).main.name.trimmed(), QStringLiteral("Rita Red"));
  EXPECT_EQ(readContact(folder, 0, 0).main.name.trimmed(), QStringLiteral("Ann Archer"));

  // Slot 2 of the first column turns the contact's red without anything
  // else happening in the window.
  const QPoint probe = slotPoint(1, 1) + QPoint(-20, -5);
  QString pixel;
  EXPECT_TRUE(waitUntil(
      [&] {
        pixel = x.run("import", {"-window", window, "-crop",
                                 QStringLiteral("1x1+%1+%2").arg(probe.x()).arg(probe.y()), "txt:-"});
        return pixel.contains("srgb(255,0,0)") || pixel.contains("#FFFF00000000") || pixel.contains("#FF0000 ");
      },
      std::chrono::seconds(5)))
      << pixel.toStdString();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/import_running_copy.png"));

  const Answer exported = answer(program, {"--export", program.home() + "/out.vcf", "--group", "1"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  const QByteArray out = program.readFile(program.home() + "/out.vcf");
  EXPECT_TRUE(out.contains("\r\nFN:Ann Archer\r\n"));
  EXPECT_TRUE(out.contains("\r\nFN:Rita Red\r\n"));
}

TEST(ExchangeCommandLine, ALargeImportKilledAgainAndAgainLeavesWholeFilesAndEveryContactOnce) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  constexpr int kCards = 3000;
  const QString file = program.home() + "/many.vcf";
  writeFile(file, manyCards(kCards));

  // A whole import takes a fraction of a second: the kills come early and
  // close together, and at least one must land half-way for the test to
  // mean anything.
  bool killedHalfWay = false;
  for (const int delayMs : {5, 20, 35, 50, 70, 90, 110, 140, 170, 200, 240, 280}) {
    QProcess p;
    p.setProcessEnvironment(noDisplay(program));
    p.start(program.programFolder() + "telvarin", {"--import", file});
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(delayMs);
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
    int groupFiles = 0;
    for (int g = 0; g < kGroupCount; ++g) {
      const QFileInfo info(groupFilePath(folder, g));
      if (!info.exists()) continue;
      ++groupFiles;
      EXPECT_EQ(info.size(), kGroupFileSize) << "after " << delayMs << " ms, group " << g;
    }
    if (groupFiles > 0 && groupFiles < kGroupCount) killedHalfWay = true;
  }
  EXPECT_TRUE(killedHalfWay);
  const Answer last = answer(program, {"--import", file});
  ASSERT_EQ(last.exitCode, 0) << last.err.toStdString();

  std::set<QString> names;
  int filled = 0;
  for (int g = 0; g < kGroupCount; ++g) {
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const ContactRecord r = readContact(folder, g, s);
      if (isEmptySlot(r)) continue;
      ++filled;
      const QString name = r.main.name.trimmed();
      EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " twice";
      const int i = name.mid(7).toInt();
      const QString notesPath = notesFilePath(folder, g, s);
      if (i % 7 == 0) EXPECT_EQ(program.readFile(notesPath), QStringLiteral("Notes of person %1\r\nsecond line").arg(i).toUtf8());
      else EXPECT_FALSE(QFile::exists(notesPath)) << name.toStdString();
    }
  }
  EXPECT_EQ(filled, kCards);
  for (const QString &name : QDir(folder).entryList(QDir::Files))
    EXPECT_TRUE(name.startsWith("Group") || name == "Dial.ini" || isPendingFileName(name)) << name.toStdString();

  // All 3,000 go out again, and a second import finds them all there.
  ASSERT_EQ(answer(program, {"--export", program.home() + "/all.vcf"}).exitCode, 0);
  EXPECT_EQ(program.readFile(program.home() + "/all.vcf").count("BEGIN:VCARD"), kCards);
  const Answer again = answer(program, {"--import", program.home() + "/all.vcf"});
  EXPECT_TRUE(again.out.contains("Imported: 0\nSkipped as duplicates: 3000\n")) << again.out.toStdString();
}

} // namespace
