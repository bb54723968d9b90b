// kill -9 at random instants of moves of a contact with large notes, made
// by dragging in the real program: after every kill the contact is whole
// in its old slot or its new one, never with torn notes.

#include "support/private_data_set.h"
#include "support/slot_places.h"
#include "support/x_session.h"

#include "store/atomic_file.h"
#include "store/group_files.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

struct Place {
  int column, group, row;
};
const Place kPlaces[] = {{1, 0, 0}, {2, 1, 3}};

} // namespace

TEST(KillDuringMoves, TheContactIsAlwaysWholeInOneOfItsSlots) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  e2e::savePrivateSettings(folder);
  ContactRecord ann;
  ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded("555 0101"), ansi::padded("ann@example.org")};
  QByteArray notes;
  for (int i = 0; notes.size() < (8 << 20); ++i) notes += "notes line " + QByteArray::number(i) + "\r\n";
  writeContact(folder, 0, 0, ann);
  replaceFileAtomically(notesFilePath(folder, 0, 0), notes);

  auto holds = [&](const Place &p) { return readContact(folder, p.group, p.row) == ann; };
  auto notesOf = [&](const Place &p) { return program.readFile(notesFilePath(folder, p.group, p.row)); };
  QRandomGenerator random(9);
  constexpr int kRounds = 24;
  int moved = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    QProcess *running = program.start();
    QString window;
    ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
    QProcess *second = program.start();
    ASSERT_TRUE(second->waitForFinished(10000));
    ASSERT_TRUE(x.ready(window)) << "the main window did not come up";

    const bool inFirst = holds(kPlaces[0]);
    const Place &from = inFirst ? kPlaces[0] : kPlaces[1];
    const Place &to = inFirst ? kPlaces[1] : kPlaces[0];
    x.drag(window, slotPoint(from.column, from.row), slotPoint(to.column, to.row), 1);
    // The kill lands at a chosen instant 300 to 380 ms after the drop, while
    // the move's 8 MB of notes are under way or just done.
    QThread::msleep(300 + random.bounded(80));
    running->kill();
    running->waitForFinished(10000);
    ASSERT_TRUE(waitUntil([&] { return program.mainWindow().isEmpty(); }));

    ASSERT_TRUE(holds(from) || holds(to)) << "the contact is lost";
    if (holds(to)) ++moved;
    for (const Place &p : kPlaces) {
      if (holds(p)) {
        EXPECT_EQ(notesOf(p).size(), notes.size()) << "torn notes in group " << p.group;
      }
    }
    // A whole duplicate is allowed; the next round starts from one copy.
    if (holds(from) && holds(to)) {
      writeContact(folder, to.group, to.row, blankContactRecord());
      QFile::remove(notesFilePath(folder, to.group, to.row));
    }
  }
  EXPECT_GE(moved, kRounds / 4) << "the drags must really move the contact for the kills to mean anything";
}
