// Two starts at once, while the starting copy has a message to show: one
// copy runs afterwards, never none and never two.

#include "support/x_session.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// No event loop runs here: a process's end is seen by waiting for it.
int running(const std::vector<QProcess *> &processes) {
  int n = 0;
  for (QProcess *p : processes) n += p->state() != QProcess::NotRunning && !p->waitForFinished(1);
  return n;
}

void write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

} // namespace

TEST(SingleCopyE2E, TwoStartsRacingAStartUpMessageLeaveExactlyOneCopy) {
  XSession x;
  Program program{x};
  ASSERT_FALSE(program.startShown().isEmpty()) << "the first run did not come up";
  // The first run has written its settings.
  ASSERT_TRUE(waitUntil([&] { return program.readFile(program.privateDataFolder() + "Dial.ini").size() == 42; }));
  for (QProcess *p : program.processes()) p->kill(), p->waitForFinished(5000);

  // Dial.ini says the common set is in use, and a record file in it cannot
  // be written (a link is never written through): every start tells the
  // user it goes on with the private set.
  QByteArray ini = program.readFile(program.privateDataFolder() + "Dial.ini");
  ASSERT_EQ(ini.size(), 42);
  ini[34] = 1;
  ini[35] = 0;
  write(program.commonDataFolder() + "elsewhere.dat", QByteArray(2, '\0'));
  ASSERT_TRUE(QFile::link(program.commonDataFolder() + "elsewhere.dat", program.commonDataFolder() + "Group99.dat"));

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    write(program.privateDataFolder() + "Dial.ini", ini);
    std::vector<QProcess *> copies{program.start(), program.start()};
    EXPECT_TRUE(waitUntil([&] { return !x.viewableNamed("^ Telvarin$").isEmpty(); }, std::chrono::seconds(30)))
        << "the start-up message did not show";
    EXPECT_TRUE(waitUntil([&] { return running(copies) <= 1; }, std::chrono::seconds(20)))
        << "the second start did not give way to the first";
    // Housekeeping ticks meanwhile, which must find no twin to end.
    EXPECT_TRUE(holdsFor([&] { return running(copies) == 1; }, std::chrono::milliseconds(2500)))
        << running(copies) << " copies run";
    EXPECT_FALSE(program.mainWindow().isEmpty()) << "no copy is left running";
    if (round == 0) x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/moved_to_private_message.png"));
    for (QProcess *p : copies) p->kill(), p->waitForFinished(5000);
    ASSERT_TRUE(waitUntil([&] { return program.mainWindow().isEmpty(); }));
  }
}
