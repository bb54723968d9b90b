// The card lines a contact came with go wherever the contact goes: a move,
// a copy, the Trash and its undo, a group's clear and its undo, a group's
// move, a snapshot's restore and a global change all leave the contact
// exporting the same properties as before; a kill at any step of a keep and
// its restore leaves the contact with its own lines or none.

#include "../support/child_process.h"
#include "bulk/global_change.h"
#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_reader.h"
#include "groups/group_move.h"
#include "groups/whole_group.h"
#include "mainwindow/contact_moves.h"
#include "recovery/keeping.h"
#include "recovery/restoring.h"
#include "recovery/snapshots.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/session.h"
#include "store/slot_files.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Grace's card holds a two-part ORG, TITLE, BDAY, ADR, PHOTO, a second TEL and an X- property, so
// importing her leaves a left-overs side file for slot 0, which prepare checks.
const QByteArray kCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Grace Okafor\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n"
                         "ORG:Okafor Clinic;Surgery\r\nTITLE:Surgeon\r\nBDAY:1980-02-29\r\n"
                         "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\n"
                         "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD\r\n"
                         "TEL;TYPE=CELL:+234 801 000 0001\r\nTEL;TYPE=WORK:+234 1 555 0002\r\n"
                         "X-PHONE-SPECIFIC:whatever\r\nEND:VCARD\r\n";
// Ann's card has an ORG too, so slot 1 gets left-overs of its own holding "Elsewhere Ltd", which
// the tests check stay with her; her TEL is the number the global change travel rewrites.
const QByteArray kOtherCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Other\r\nORG:Elsewhere Ltd\r\n"
                              "TEL:555 0101\r\nEND:VCARD\r\n";

// A card's properties but what an export writes anew for its place.
std::multiset<QByteArray> propertiesOf(const QByteArray &cards) {
  std::multiset<QByteArray> properties;
  for (const vcard::PropertyLine &line : vcard::splitLines(cards)) {
    // Lines an export writes from where the contact sits are dropped, so after a move from 1;0 to
    // 2;5 the differing X-TELVARIN-PLACE cannot make the two sets unequal.
    if (line.name == "UID" || line.name.startsWith("X-TELVARIN-") || line.name == "CATEGORIES") continue;
    QByteArray text = line.name;
    // Parameters are joined in the order they were read, making TEL;TYPE=CELL:… one entry; the
    // multiset keeps both TEL lines and counts any repeated one.
    for (const auto &[n, v] : line.params) text += ';' + n + '=' + v;
    properties.insert(text + ':' + line.value);
  }
  return properties;
}

class LeftOversTravel : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }

  // Grace in group 1, slot 0; Ann beside her in slot 1.
  std::multiset<QByteArray> prepare() {
    std::vector<FittedContact> fitted;
    for (const QByteArray &card : {kCard, kOtherCard})
      for (const ExchangeContact &c : readVCards(card).contacts) fitted.push_back(fitContact(c));
    // Both cards go into group 1; the properties of slot 0's export are the baseline each travel
    // is compared with.
    EXPECT_EQ(importContacts(folder(), fitted, 1).imported, 2);
    EXPECT_TRUE(readSideFile(folder(), 1, 0, SideFile::LeftOvers));
    return exported({1, 0});
  }
  std::multiset<QByteArray> exported(SlotAddress at) const {
    QByteArray all = exportContacts(folder(), {at.group}, VCardVersion::V4).bytes;
    // The card of the slot alone: the one with its place.
    const QByteArray place = "X-TELVARIN-PLACE:" + QByteArray::number(at.group) + ';' + QByteArray::number(at.slot);
    // The place mark picks Grace's card out of the whole group's export, searching back for
    // BEGIN:VCARD and forward for END:VCARD; with no mark an empty set comes back, which never
    // equals a baseline holding ORG.
    const qsizetype mark = all.indexOf(place);
    if (mark < 0) return {};
    const qsizetype begin = all.lastIndexOf("BEGIN:VCARD", mark);
    return propertiesOf(all.mid(begin, all.indexOf("END:VCARD", mark) - begin));
  }
  // An absent file and an empty one both read as an empty string.
  QString leftOversOf(SlotAddress at) const {
    const std::optional<QByteArray> bytes = readSideFile(folder(), at.group, at.slot, SideFile::LeftOvers);
    return bytes ? QString::fromUtf8(*bytes) : QString();
  }
};

struct Travel {
  const char *what;
  // Runs one journey on the data folder and returns the slot where Grace should now be.
  std::function<SlotAddress(const QString &folder)> go;
};

const Travel kTravels[] = {
    {"move",
     [](const QString &f) {
       // The comma operator drops the move's own result, so only the export at 2;5 decides.
       return moveContact(f, {1, 0}, {2, 5}), SlotAddress{2, 5};
     }},
    {"copy",
     [](const QString &f) {
       return copyContact(f, {1, 0}, {3, 7}), SlotAddress{3, 7};
     }},
    {"Trash and undo",
     [](const QString &f) {
       // The Trash keeps the slot before deleteContact empties it, and the id it returns is what
       // restoreKept undoes.
       const std::optional<QString> id = recovery::keepContacts(f, recovery::KeptWhy::Trash, {{1, 0, std::nullopt}});
       deleteContact(f, {1, 0});
       EXPECT_FALSE(readSideFile(f, 1, 0, SideFile::LeftOvers)) << "the Trash takes them along";
       recovery::restoreKept(f, *id);
       return SlotAddress{1, 0};
     }},
    {"Trash, a new contact in the slot, and undo into the next slot",
     [](const QString &f) {
       const std::optional<QString> id = recovery::keepContacts(f, recovery::KeptWhy::Trash, {{1, 0, std::nullopt}});
       deleteContact(f, {1, 0});
       ContactRecord r = blankContactRecord();
       r.main.name = QStringLiteral("Made Here");
       writeContact(f, 1, 0, r);
       // Slot 0 is taken by the new contact, so Grace comes back elsewhere in group 1 and toSlot
       // says where.
       const std::vector<recovery::RestoredContact> back = recovery::restoreKept(f, *id);
       EXPECT_FALSE(readSideFile(f, 1, 0, SideFile::LeftOvers)) << "the new contact has none";
       return SlotAddress{1, *back.at(0).toSlot};
     }},
    {"clear the group and undo",
     [](const QString &f) {
       clearGroup(f, 1);
       EXPECT_FALSE(readSideFile(f, 1, 0, SideFile::LeftOvers));
       // The clear keeps what it removes; the folder was emptied before this travel, so the first
       // kept entry is the clear's.
       recovery::restoreKept(f, recovery::listKept(f).front().id);
       return SlotAddress{1, 0};
     }},
    {"move the group",
     [](const QString &f) {
       Session session;
       session.folders.privateData = f;
       session.currentDataFolder = f;
       session.columnGroups = {0, 1, 2};
       EXPECT_EQ(moveGroup(session, 1, 40), MoveOutcome::Moved);
       return SlotAddress{40, 0};
     }},
    {"snapshot restore",
     [](const QString &f) {
       EXPECT_TRUE(recovery::takeSnapshot(f, QStringLiteral("2026-01-01")));
       deleteContact(f, {1, 0});
       ContactRecord r = blankContactRecord();
       r.main.name = QStringLiteral("Made Here");
       writeContact(f, 1, 0, r);
       EXPECT_TRUE(recovery::restoreSnapshot(f, QStringLiteral("2026-01-01"), QDateTime::currentDateTime()).ok);
       return SlotAddress{1, 0};
     }},
    {"global change of another number",
     [](const QString &f) {
       EXPECT_TRUE(runGlobalChange(f, ChangeRule::number("555 0101", "555 0199")).completed());
       return SlotAddress{1, 0};
     }},
};

TEST_F(LeftOversTravel, TheContactExportsTheSameWhereverItWent) {
  for (const Travel &travel : kTravels) {
    SCOPED_TRACE(travel.what);
    // Each travel starts from an empty folder, so groups and kept entries left by the one before
    // cannot affect it.
    for (const QString &name : QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
      QFileInfo(folder() + name).isDir() ? (void)QDir(folder() + name).removeRecursively()
                                         : (void)QFile::remove(folder() + name);
    const std::multiset<QByteArray> before = prepare();
    // Guards against an empty baseline, which an export that found nothing would match.
    ASSERT_TRUE(before.count("ORG:Okafor Clinic;Surgery"));
    const SlotAddress at = travel.go(folder());
    EXPECT_EQ(exported(at), before);
    // Ann is checked only when Grace ended in group 1, since the group move takes Ann along to
    // group 40 as well.
    EXPECT_TRUE(leftOversOf({1, 1}).contains("Elsewhere Ltd") || at.group != 1) << "the neighbour keeps its own";
  }
}

// A keep for the Trash killed at any step, then undone when it was whole:
// the slot holds the contact with its own lines, or nothing.
TEST_F(LeftOversTravel, AKilledTrashAndUndoLeaveTheContactItsOwnLinesOrNone) {
  // Keep, delete and restore run under an exclusive lock, each handed the same hook, which the dry
  // run below shows is called at least six times.
  const auto trashAndUndo = [&](const std::function<void()> &between) {
    DataSetLock lock(folder(), LockMode::Exclusive);
    const std::optional<QString> id =
        recovery::keepContacts(folder(), recovery::KeptWhy::Trash, {{1, 0, std::nullopt}}, between);
    deleteContact(folder(), {1, 0}, between);
    recovery::restoreKept(folder(), *id, {}, between);
  };
  const auto reset = [&] {
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    return prepare();
  };
  std::multiset<QByteArray> before = reset();
  int steps = 0;
  // The dry run counts the hook calls, one kill point each, and its result is the whole round
  // trip: the baseline export and the left-overs text own.
  trashAndUndo([&] { ++steps; });
  ASSERT_GE(steps, 6);
  ASSERT_EQ(exported({1, 0}), before);
  const QString own = leftOversOf({1, 0});
  for (int killAt = 0; killAt < steps; ++killAt) {
    SCOPED_TRACE(killAt);
    before = reset();
    int seen = 0;
    ASSERT_TRUE(runInChild([&] {
                  trashAndUndo([&] {
                    // The child dies at the killAt-th hook call, the first one for killAt 0;
                    // killed being true shows that call was reached.
                    if (seen++ == killAt) killSelfNow();
                  });
                  return 0;
                }).killed);
    // Whatever the kill left, undoing what was kept finishes the job.
    if (!recovery::listKept(folder()).empty()) recovery::restoreKept(folder(), recovery::listKept(folder()).front().id);
    const QString now = leftOversOf({1, 0});
    // The slot's left-overs are either all of those the whole round trip left, or none, never a
    // part or another's.
    EXPECT_TRUE(now.isEmpty() || now == own) << now.toStdString();
    // A kill can leave the slot nameless; only a slot that shows a name must export the baseline.
    if (!shownContactName(readContact(folder(), 1, 0)).isEmpty()) EXPECT_EQ(exported({1, 0}), before);
    EXPECT_TRUE(leftOversOf({1, 1}).contains("Elsewhere Ltd"));
  }
}

} // namespace
