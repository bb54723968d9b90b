// The address-book sync with the real program against a real CardDAV
// server (Radicale on 127.0.0.1) and a real secret service: both
// directions, edits and deletes on each side, a contact edited on both
// sides, cards written by another client, cards too large for a record, a
// server that dies or refuses the password, passes killed at any instant,
// and two users' copies on one address book.

#include "support/file_bytes.h"
#include "support/sync_rig.h"
#include "support/x_session.h"

#include "recovery/keeping.h"
#include "recovery/restoring.h"
#include "recovery/snapshots.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "store/slot_files.h"
#include "sync/carddav_client.h"
#include "sync/sync_state.h"

#include <QDate>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>

using namespace synctest;

namespace {

// A blank record with only the name and number filled in, each padded by ansi::padded; leaving out
// the number pads an empty string.
ContactRecord contact(const QString &name, const QString &number = {}) {
  ContactRecord r = blankContactRecord();
  r.main.name = ansi::padded(name);
  r.main.number = ansi::padded(number);
  return r;
}

// Right-trims the padding, so an empty slot reads as "".
QString nameAt(const QString &folder, int group, int slot) {
  return ansi::trimRight(readContact(folder, group, slot).main.name.toString());
}

// Every filled slot's name, with its notes, as one comparable list.
std::multiset<QString> contents(const QString &folder) {
  // A multiset, because two identical entries must count twice; the doubling test relies on this.
  // A group whose file is missing is skipped. A slot is decoded from bytes s × kSize, and a slot
  // with notes reads "Person 3 / first notes".
  std::multiset<QString> all;
  for (int g = 0; g < kGroupCount; ++g) {
    const auto file = readDataFileIfPresent(groupFilePath(folder, g));
    if (!file) continue;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const ContactRecord r =
          ContactRecord::decode(file->mid(qsizetype(s) * ContactRecord::kSize, ContactRecord::kSize));
      const QString name = shownContactName(r);
      if (name.isEmpty()) continue;
      const auto notes = readDataFileIfPresent(notesFilePath(folder, g, s));
      all.insert(ansi::trimRight(name) + (notes ? " / " + QString::fromLatin1(*notes) : QString()));
    }
  }
  return all;
}

// The names of the server's cards, as another client reads them.
std::multiset<QString> serverNames(const CardDavServer &server) {
  // Splits on '\n' alone, so each FN value still ends in '\r', which trimmed() removes.
  std::multiset<QString> names;
  for (const QString &file : server.cardFiles()) {
    for (const QByteArray &line : server.card(file).split('\n'))
      if (line.startsWith("FN:")) names.insert(QString::fromUtf8(line.mid(3)).trimmed());
  }
  return names;
}

// The file name of the server's card for `name`.
QString cardOf(const CardDavServer &server, const QString &name) {
  // Matches the whole "\nFN:<name>\r\n" line, so "Dana" does not find "Dana (mine)"; gives "" when
  // no card matches.
  for (const QString &file : server.cardFiles())
    if (server.card(file).contains("\nFN:" + name.toUtf8() + "\r\n")) return file;
  return {};
}

// Replaces every occurrence of `from`, not just the first.
QByteArray replaced(QByteArray card, const QByteArray &from, const QByteArray &to) { return card.replace(from, to); }

// secrets is built from a.home(), which is why a is declared before it; the server is declared
// first and outlives both.
class Sync : public ::testing::Test {
protected:
  CardDavServer server;
  Copy a;
  SecretService secrets{a.home()};

  // An ASSERT that fails in SetUp stops the test before its body runs.
  void SetUp() override {
    a.usePrivateDataSet();
    const auto setup = a.setUp(server.bookUrl(), "alice", "secret");
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();
  }

  QString folder() const { return a.privateDataFolder(); }

  void syncA() {
    const auto pass = a.syncNow();
    ASSERT_EQ(pass.exitCode, 0) << pass.out.toStdString() << pass.err.toStdString();
  }

  // Another client changes a card: If-Match on the ETag it read.
  void editOnServer(const QString &file, const QByteArray &from, const QByteArray &to) {
    const QByteArray card = server.card(file);
    // Fails when `from` is missing, so a mistyped edit cannot PUT an unchanged card and pass.
    ASSERT_TRUE(card.contains(from));
    const auto put = server.curl("PUT", file, replaced(card, from, to), {"Content-Type: text/vcard"});
    ASSERT_EQ(put.status / 100, 2) << put.headers.toStdString();
  }
};

TEST_F(Sync, AFullGroupGoesUpAndComesDownWholeIntoAnEmptyDataSet) {
  // Fills every slot of group 4, so a whole group goes up.
  for (int s = 0; s < kSlotsPerGroup; ++s)
    writeContact(folder(), 4, s, contact(QStringLiteral("Person %1").arg(s), "0301234"));
  writeGroupName(folder(), 4, {ansi::padded("Office"), 1, 0, kWhite});
  writeNotesAtomically(notesFilePath(folder(), 4, 2), "first line\r\nsecond \xE9t\xE9 line");
  // An empty notes file, which must come back as it was as well.
  writeNotesAtomically(notesFilePath(folder(), 4, 3), "");
  syncA();
  EXPECT_EQ(server.cardFiles().size(), std::size_t(kSlotsPerGroup));
  // The group name travels as the card's CATEGORIES.
  EXPECT_TRUE(server.card(cardOf(server, "Person 2")).contains("CATEGORIES:Office"));

  Copy b;
  b.usePrivateDataSet();
  ASSERT_EQ(b.setUp(server.bookUrl(), "alice", "secret").exitCode, 0);
  const auto pass = b.syncNow();
  ASSERT_EQ(pass.exitCode, 0) << pass.err.toStdString();
  // Copy b's group file must be byte-identical to a's, not just alike in its names.
  EXPECT_EQ(readDataFileIfPresent(groupFilePath(b.privateDataFolder(), 4)),
            readDataFileIfPresent(groupFilePath(folder(), 4)));
  EXPECT_EQ(contents(b.privateDataFolder()), contents(folder()));
  EXPECT_EQ(ansi::trimRight(readGroupName(b.privateDataFolder(), 4).name), "Office");

  // An idle pass changes nothing on either side.
  const QByteArray before = readDataFileIfPresent(groupFilePath(folder(), 4)).value();
  const QStringList cards = server.cardFiles();
  syncA();
  EXPECT_EQ(readDataFileIfPresent(groupFilePath(folder(), 4)), before);
  EXPECT_EQ(server.cardFiles(), cards);
}

TEST_F(Sync, EditsAndDeletesOnEachSideReachTheOther) {
  for (int s = 0; s < 6; ++s) writeContact(folder(), 0, s, contact(QStringLiteral("Friend %1").arg(s)));
  syncA();
  writeContact(folder(), 0, 1, contact("Friend 1 edited here", "555"));
  editOnServer(cardOf(server, "Friend 2"), "FN:Friend 2", "FN:Friend 2 edited there");
  // Writing a blank record is how a deletion is made here.
  writeContact(folder(), 0, 3, blankContactRecord()); // deleted here
  const QString deletedThere = cardOf(server, "Friend 4");
  ASSERT_EQ(server.curl("DELETE", deletedThere).status / 100, 2);
  syncA();

  EXPECT_EQ(serverNames(server),
            (std::multiset<QString>{"Friend 0", "Friend 1 edited here", "Friend 2 edited there", "Friend 5"}));
  EXPECT_TRUE(server.card(cardOf(server, "Friend 1 edited here")).contains("TEL:555"));
  EXPECT_EQ(nameAt(folder(), 0, 2), "Friend 2 edited there");
  EXPECT_EQ(nameAt(folder(), 0, 4), "");
  EXPECT_EQ(contents(folder()),
            (std::multiset<QString>{"Friend 0", "Friend 1 edited here", "Friend 2 edited there", "Friend 5"}));
}

TEST_F(Sync, AContactEditedOnBothSidesKeepsBothVersions) {
  writeContact(folder(), 2, 0, contact("Dana"));
  writeContact(folder(), 2, 1, contact("Eve"));
  syncA();
  writeContact(folder(), 2, 0, contact("Dana (mine)"));
  editOnServer(cardOf(server, "Dana"), "FN:Dana", "FN:Dana (theirs)");
  const auto pass = a.syncNow();
  ASSERT_EQ(pass.exitCode, 0) << pass.err.toStdString();
  EXPECT_TRUE(pass.out.contains("both versions kept")) << pass.out.toStdString();
  EXPECT_TRUE(pass.out.contains("Dana (mine)")) << pass.out.toStdString();
  // Eve holds slot 1, so the next empty slot is 2.
  EXPECT_EQ(nameAt(folder(), 2, 0), "Dana (theirs)"); // the server's version takes the slot
  EXPECT_EQ(nameAt(folder(), 2, 2), "Dana (mine)");   // the local one the next empty slot
  EXPECT_EQ(serverNames(server), (std::multiset<QString>{"Dana (theirs)", "Dana (mine)", "Eve"}));
}

TEST_F(Sync, CardsOfAnotherClientLandInTheirCategorysGroupAndCutCardsStayWholeThere) {
  writeGroupName(folder(), 0, {ansi::padded("Family"), 0, 0, kWhite});
  writeContact(folder(), 0, 0, contact("Mum"));
  const QByteArray plain = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nFN:Frank "
                           "Phone\r\nN:Phone;Frank;;;\r\nTEL;TYPE=CELL:+1 555 0100\r\nEND:VCARD\r\n";
  const QByteArray family =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-2\r\nFN:Aunt Flo\r\nN:Flo;Aunt;;;\r\nCATEGORIES:family\r\nEND:VCARD\r\n";
  QByteArray big = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:phone-3\r\nFN:Busy Bee\r\n";
  for (int i = 0; i < 30; ++i) big += "TEL:+1 555 " + QByteArray::number(1000 + i) + "\r\n";
  big += "NOTE:" + QByteArray("\xE2\x9C\x93 checked") + "\r\nEND:VCARD\r\n";
  // "If-None-Match: *" only creates, so 201 shows that each card is new.
  for (const auto &[name, card] : {std::pair{"frank.vcf", plain}, {"flo.vcf", family}, {"busy.vcf", big}})
    ASSERT_EQ(server.curl("PUT", name, card, {"Content-Type: text/vcard", "If-None-Match: *"}).status, 201);
  const auto pass = a.syncNow();
  ASSERT_EQ(pass.exitCode, 0) << pass.err.toStdString();
  EXPECT_TRUE(pass.out.contains("Shown cut") && pass.out.contains("Busy Bee")) << pass.out.toStdString();

  // Its category "family" differs in case from the group name "Family"; Mum holds slot 0, so it
  // lands in slot 1.
  EXPECT_EQ(nameAt(folder(), 0, 1), "Aunt Flo"); // the group named as its category
  int synced = -1;
  // Cards with no category end up in a group named "Synced"; the loop finds its index.
  for (int g = 0; g < kGroupCount && synced < 0; ++g)
    if (ansi::trimRight(readGroupName(folder(), g).name) == "Synced") synced = g;
  ASSERT_GE(synced, 0);
  EXPECT_EQ((std::set<QString>{nameAt(folder(), synced, 0), nameAt(folder(), synced, 1)}),
            (std::set<QString>{"Frank Phone", "Busy Bee"}));

  // Unedited, the cut card is never sent back; edited, what the user changed
  // goes up and what the slot never showed stays.
  const QByteArray stored = server.card("busy.vcf");
  ASSERT_TRUE(stored.contains("1029"));
  syncA();
  EXPECT_EQ(server.card("busy.vcf"), stored);
  // Which of the two slots of the Synced group Busy Bee took.
  const int busy = nameAt(folder(), synced, 0) == "Busy Bee" ? 0 : 1;
  writeContact(folder(), synced, busy, contact("Busy Bee", "+1 555 9999"));
  syncA();
  const QByteArray edited = server.card("busy.vcf");
  EXPECT_TRUE(edited.contains("TEL:+1 555 9999"));
  // The card carried thirty numbers, from 1000 to 1029.
  EXPECT_FALSE(edited.contains("TEL:+1 555 1000\r\n")); // the entries the user took away are gone
  EXPECT_FALSE(edited.contains("TEL:+1 555 1025\r\n"));
  EXPECT_TRUE(edited.contains("TEL:+1 555 1029\r\n")); // those the slot had no room for are not
  EXPECT_TRUE(edited.contains("NOTE:\xE2\x9C\x93 checked\r\n"));
}

// The card's lines, unfolded, without those of `name`: each byte for byte,
// in the order a client sorts them and with the line ends it writes.
std::multiset<QByteArray> linesBesides(QByteArray card, const QByteArray &name) {
  // Turns CRLF into LF, then unfolds continuation lines that begin with a space or tab. Lines of
  // `name` are dropped whether parameters follow (';') or not (':'), so "NOTE;LANGUAGE=en:x" goes
  // as well.
  card.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
  std::multiset<QByteArray> lines;
  for (const QByteArray &line : card.split('\n'))
    if (!line.isEmpty() && !line.startsWith(name + ':') && !line.startsWith(name + ';')) lines.insert(line);
  return lines;
}

TEST_F(Sync, ACardFromAPhoneEditedHereKeepsEverythingTheSlotCannotShow) {
  const QByteArray phone = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-7\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n"
                           "FN:Grace Okafor\r\nORG:Okafor Clinic;Surgery\r\nTITLE:Surgeon\r\n"
                           "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\nBDAY:1980-02-29\r\n"
                           "TEL;TYPE=CELL:+234 801 000 0001\r\nURL:https://clinic.example\r\n"
                           "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQN\r\n"
                           "NOTE:Met at the conference\r\nEND:VCARD\r\n";
  // "If-None-Match: *" only creates; status 201 shows the card is new.
  ASSERT_EQ(server.curl("PUT", "grace.vcf", phone, {"Content-Type: text/vcard", "If-None-Match: *"}).status, 201);
  syncA();
  const QByteArray before = server.card("grace.vcf");
  // Both loops stop once a place is found; {-1,-1} means Grace was not found.
  SlotPlace at{-1, -1};
  for (int g = 0; g < kGroupCount && at.first < 0; ++g)
    for (int s = 0; s < kSlotsPerGroup && at.first < 0; ++s)
      if (nameAt(folder(), g, s) == "Grace Okafor") at = {g, s};
  ASSERT_GE(at.first, 0);

  writeNotesAtomically(notesFilePath(folder(), at.first, at.second), "Met at the conference\r\nCall after six");
  syncA();
  const QByteArray after = server.card("grace.vcf");
  // The notes' CRLF goes up as the escaped "\n" of a vCard NOTE.
  EXPECT_TRUE(after.contains("NOTE:Met at the conference\\nCall after six")) << after.toStdString();
  EXPECT_EQ(linesBesides(after, "NOTE"), linesBesides(before, "NOTE")) << after.toStdString();
  for (const QByteArray kept : {"ORG:", "ADR;", "BDAY:", "PHOTO;", "N:Okafor;Grace;Adaeze;Dr.;", "TITLE:"})
    EXPECT_TRUE(after.contains(kept)) << kept.constData();

  // Exported, the card carries the UID the address book keeps it by.
  const QString exported = a.home() + "/export.vcf";
  ASSERT_EQ(a.run({"--export", exported}).exitCode, 0);
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // and everything the phone's card brought, as the phone wrote it.
  const QByteArray out = file.readAll();
  // UID comes before FN and N in the exported card.
  EXPECT_TRUE(out.contains("\r\nUID:phone-7\r\nFN:Grace Okafor\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n"))
      << out.toStdString();
  // The PHOTO line is folded after 75 octets: the 27-octet "PHOTO;ENCODING=b;TYPE=JPEG:" plus 48
  // characters of data, with the rest on a continuation line that begins with a space.
  for (const QByteArray kept :
       {"\r\nORG:Okafor Clinic;Surgery\r\n", "\r\nTITLE:Surgeon\r\n",
        "\r\nADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\n", "\r\nBDAY:1980-02-29\r\n",
        "\r\nTEL;TYPE=CELL:+234 801 000 0001\r\n", "\r\nURL:https://clinic.example\r\n",
        "\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJ\r\n CQgKDBQN\r\n"})
    EXPECT_TRUE(out.contains(kept)) << kept.constData() << "\n" << out.toStdString();
}

// A contact that arrived by import goes up with everything it came with,
// as it came, and a pass finds nothing to do afterwards.
TEST_F(Sync, AnImportedContactGoesUpWithEverythingItCameWith) {
  const QString file = a.home() + "/grace.vcf";
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Grace;Adaeze;Dr.;\r\nFN:Grace Okafor\r\n"
            "ORG:Okafor Clinic;Surgery\r\nADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\nBDAY:1980-02-29\r\n"
            "TEL;TYPE=CELL:+234 801 000 0001\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAA=\r\n"
            "X-PHONE-SPECIFIC:whatever\r\nEND:VCARD\r\n");
  }
  ASSERT_EQ(a.run({"--import", file, "--group", "3"}).exitCode, 0);
  syncA();
  const QString name = cardOf(server, "Grace Okafor");
  ASSERT_FALSE(name.isEmpty());
  const QByteArray card = server.card(name);
  for (const QByteArray kept :
       {"\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n", "\r\nORG:Okafor Clinic;Surgery\r\n",
        "\r\nADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\n", "\r\nBDAY:1980-02-29\r\n",
        "\r\nTEL;TYPE=CELL:+234 801 000 0001\r\n", "\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAA=\r\n",
        "\r\nX-PHONE-SPECIFIC:whatever\r\n"})
    EXPECT_TRUE(card.contains(kept)) << kept.constData() << "\n" << card.toStdString();
  // The card that came down again is the one that went up: nothing moves.
  syncA();
  EXPECT_EQ(server.card(name), card);
  // What the record cannot show (ORG here) is kept in the slot's leftovers file.
  EXPECT_TRUE(readDataFileIfPresent(leftOversFilePath(folder(), 2, 0)).value_or(QByteArray()).contains("ORG:"));
}

TEST_F(Sync, AnotherClientsCardsKeepWhatTheyHoldThroughAnEditHereAndADeleteThereCanBeUndone) {
  // phone stands for another client that syncs a folder of card files with the server; its file
  // names are the cards' file names.
  FolderClient phone(server);
  const QByteArray grace = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-grace\r\nN:Okafor;Grace;Adaeze;Dr.;\r\n"
                           "FN:Grace Okafor\r\nORG:Okafor Clinic;Surgery\r\n"
                           "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\nBDAY:1980-02-29\r\n"
                           "TEL;TYPE=CELL:+234 801 000 0001\r\n"
                           "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQN\r\n"
                           "NOTE:Met at the conference\r\nEND:VCARD\r\n";
  const QByteArray frank = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-frank\r\nFN:Frank Phone\r\nEND:VCARD\r\n";
  // Both files are written into the phone's folder before its first sync, which must leave two
  // cards on the server.
  for (const auto &[name, card] : {std::pair{"grace.vcf", grace}, {"frank.vcf", frank}}) {
    QFile file(phone.folder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(card);
  }
  QString log;
  ASSERT_TRUE(phone.sync(&log)) << log.toStdString();
  ASSERT_EQ(server.cardFiles().size(), 2u);
  syncA();
  SlotPlace at{-1, -1};
  for (int g = 0; g < kGroupCount && at.first < 0; ++g)
    for (int s = 0; s < kSlotsPerGroup && at.first < 0; ++s)
      if (nameAt(folder(), g, s) == "Grace Okafor") at = {g, s};
  ASSERT_GE(at.first, 0);

  // Edited here: the other client's file changes in the note alone.
  writeNotesAtomically(notesFilePath(folder(), at.first, at.second), "Met at the conference\r\nCall after six");
  syncA();
  ASSERT_TRUE(phone.sync(&log)) << log.toStdString();
  const QByteArray edited = phone.card("grace.vcf");
  EXPECT_TRUE(edited.contains("NOTE:Met at the conference\\nCall after six")) << edited.toStdString();
  EXPECT_EQ(linesBesides(edited, "NOTE"), linesBesides(grace, "NOTE")) << edited.toStdString();

  // Deleted there: kept here, and put back it goes to the other client again.
  ASSERT_TRUE(QFile::remove(phone.folder() + "grace.vcf"));
  ASSERT_TRUE(phone.sync(&log)) << log.toStdString();
  ASSERT_EQ(server.cardFiles().size(), 1u);
  syncA();
  EXPECT_EQ(nameAt(folder(), at.first, at.second), "");
  const std::vector<recovery::KeptAction> kept = recovery::listKept(folder());
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.front().why, recovery::KeptWhy::AddressBook);
  recovery::restoreKept(folder(), kept.front().id);
  EXPECT_EQ(nameAt(folder(), at.first, at.second), "Grace Okafor");
  syncA();
  ASSERT_TRUE(phone.sync(&log)) << log.toStdString();
  // The card put back may carry a new file name, so it is looked up as the one that is not
  // frank.vcf.
  ASSERT_EQ(phone.cardFiles().size(), 2u);
  QByteArray back;
  for (const QString &name : phone.cardFiles())
    if (name != "frank.vcf") back = phone.card(name);
  EXPECT_TRUE(back.contains("FN:Grace Okafor")) << back.toStdString();
  // Put back from the Trash, it goes with everything it came with.
  for (const QByteArray line :
       {"TEL;TYPE=CELL:+234 801 000 0001", "N:Okafor;Grace;Adaeze;Dr.;", "ORG:Okafor Clinic;Surgery",
        "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria", "BDAY:1980-02-29", "PHOTO;"})
    EXPECT_TRUE(back.contains(line)) << line.constData() << "\n" << back.toStdString();
}

TEST_F(Sync, ContactsTheAddressBookLosesAreKeptAndAWipedBookRemovesNothingUntilAllowed) {
  for (int s = 0; s < 4; ++s) writeContact(folder(), 0, s, contact(QStringLiteral("Pal %1").arg(s)));
  syncA();
  // The pass was the day's first write: it took the day's snapshot.
  EXPECT_TRUE(QFileInfo(recovery::snapshotsFolder(folder()) + recovery::dayName(QDate::currentDate())).isDir());

  // Any 2xx answer to the DELETE is accepted.
  ASSERT_EQ(server.curl("DELETE", cardOf(server, "Pal 1")).status / 100, 2);
  syncA();
  EXPECT_EQ(nameAt(folder(), 0, 1), "");
  std::vector<recovery::KeptAction> kept = recovery::listKept(folder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].why, recovery::KeptWhy::AddressBook);
  EXPECT_EQ(recovery::whyText(kept[0].why), "Removed by the address book");
  ASSERT_EQ(kept[0].contacts.size(), 1u);
  // The kept action holds the raw record, decoded here to check the name.
  EXPECT_EQ(ansi::trimRight(ContactRecord::decode(kept[0].contacts[0].record).main.name.toString()), "Pal 1");
  // Put back, it goes up again as a card of its own.
  recovery::restoreKept(folder(), kept[0].id);
  EXPECT_EQ(nameAt(folder(), 0, 1), "Pal 1");
  syncA();
  EXPECT_EQ(serverNames(server), (std::multiset<QString>{"Pal 0", "Pal 1", "Pal 2", "Pal 3"}));

  // A wiped address book: nothing is removed until the user says so.
  for (const QString &file : server.cardFiles()) ASSERT_EQ(server.curl("DELETE", file).status / 100, 2);
  const auto held = a.syncNow();
  EXPECT_EQ(held.exitCode, 0) << held.err.toStdString();
  // With every card gone, the pass removes nothing, still exits 0, and tells how to allow the
  // removal.
  EXPECT_TRUE(held.out.contains("none of them were removed")) << held.out.toStdString();
  EXPECT_TRUE(held.out.contains("--sync-now --allow-mass-delete")) << held.out.toStdString();
  EXPECT_EQ(contents(folder()), (std::multiset<QString>{"Pal 0", "Pal 1", "Pal 2", "Pal 3"}));
  EXPECT_TRUE(server.cardFiles().isEmpty());

  // With --allow-mass-delete, all four contacts are removed and kept in one action.
  const auto allowed = a.run({"--sync-now", "--allow-mass-delete"});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
  EXPECT_TRUE(contents(folder()).empty());
  kept = recovery::listKept(folder());
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.front().contacts.size(), 4u);
}

TEST_F(Sync, AWrongPasswordIsSaidAndChangesNothing) {
  writeContact(folder(), 0, 0, contact("Kept"));
  // A second set-up replaces the password; it succeeds because the password is not checked when it
  // is set.
  ASSERT_EQ(a.setUp(server.bookUrl(), "alice", "not the password").exitCode, 0);
  const auto pass = a.syncNow();
  EXPECT_EQ(pass.exitCode, 1);
  EXPECT_TRUE(pass.out.contains("refused the user name or password")) << pass.out.toStdString();
  // The refused pass uploads nothing, and the local contact stays.
  EXPECT_TRUE(server.cardFiles().isEmpty());
  EXPECT_EQ(nameAt(folder(), 0, 0), "Kept");
}

TEST_F(Sync, ThePasswordIsInTheSecretStoreAndInNoFileOfTheProgram) {
  ASSERT_EQ(a.setUp(server.bookUrl(), "alice", "Zq7-unmistakable-secret").exitCode, 0);
  writeContact(folder(), 0, 0, contact("Anyone"));
  EXPECT_EQ(a.syncNow().exitCode, 1); // the server knows another password
  // Searches every readable file under the copy's home, hidden ones too, for the password.
  QDirIterator files(a.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  int looked = 0;
  while (files.hasNext()) {
    QFile f(files.next());
    if (!f.open(QIODevice::ReadOnly)) continue;
    ++looked;
    EXPECT_FALSE(f.readAll().contains("Zq7-unmistakable-secret")) << f.fileName().toStdString();
  }
  // More than two files must have been read, so the search cannot pass by reading nothing.
  EXPECT_GT(looked, 2);
  const auto settings = readDataFileIfPresent(folder() + "Sync.conf");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->contains("alice"));
}

TEST(SyncHttps, AnUntrustedCertificateStopsThePassUntilItsFingerprintIsPinned) {
  CardDavServer server(CardDavServer::Transport::SelfSignedHttps);
  Copy a;
  SecretService secrets(a.home());
  a.usePrivateDataSet();
  ASSERT_EQ(a.setUp(server.bookUrl(), "alice", "secret").exitCode, 0);
  writeContact(a.privateDataFolder(), 0, 0, contact("Over TLS"));
  const auto refused = a.syncNow();
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.contains("certificate is not trusted")) << refused.out.toStdString();
  EXPECT_TRUE(server.cardFiles().isEmpty());

  // What the window's "Trust this certificate" keeps: that certificate's fingerprint.
  const auto certificates = QSslCertificate::fromPath(server.certificatePath());
  ASSERT_EQ(certificates.size(), 1);
  QFile conf(a.privateDataFolder() + "Sync.conf");
  // Opened in Append mode so the rest of Sync.conf is kept; the pin is the SHA-256 digest in hex.
  ASSERT_TRUE(conf.open(QIODevice::Append));
  conf.write("certificate=" + certificates.front().digest(QCryptographicHash::Sha256).toHex() + "\n");
  conf.close();
  const auto pinned = a.syncNow();
  EXPECT_EQ(pinned.exitCode, 0) << pinned.out.toStdString();
  EXPECT_EQ(serverNames(server), std::multiset<QString>{"Over TLS"});
}

TEST_F(Sync, AServerThatDiesInAPassLosesNothingAndTheNextPassFinishes) {
  std::multiset<QString> names;
  for (int g = 0; g < 5; ++g)
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const QString name = QStringLiteral("Member %1-%2").arg(g).arg(s);
      writeContact(folder(), g, s, contact(name));
      names.insert(name);
    }
  // 5 × kSlotsPerGroup contacts, so the server can be stopped partway through the upload.
  auto pass = a.startSyncNow();
  // Stopped once some cards are up, long before all of them are.
  e2e::waitUntil([&] { return server.cardFiles().size() >= 20; }, std::chrono::seconds(4));
  server.stop();
  ASSERT_TRUE(pass->waitForFinished(60000));
  EXPECT_EQ(pass->exitCode(), 1);
  EXPECT_TRUE(pass->readAllStandardOutput().contains("did not finish"));
  EXPECT_EQ(contents(folder()), names);
  // Fewer cards are on the server than contacts, so the stop really cut the pass short.
  EXPECT_LT(server.cardFiles().size(), names.size());

  server.start();
  syncA();
  EXPECT_EQ(serverNames(server), names);
  EXPECT_EQ(contents(folder()), names);
}

// A first upload that fills an empty address book takes minutes against a
// server that stores each card on its own; while the server answers, the
// pass goes on to the end.
TEST_F(Sync, AFirstUploadOfAFullDataSetToAnEmptyBookEndsInOnePass) {
  // Every slot of every group is filled, giving kGroupCount × kSlotsPerGroup cards.
  for (int g = 0; g < kGroupCount; ++g)
    for (int s = 0; s < kSlotsPerGroup; ++s)
      writeContact(folder(), g, s, contact(QStringLiteral("Person %1-%2").arg(g).arg(s), "555 0100"));
  // Waited for as long as a slow machine takes; the pass itself must not give up.
  const auto pass = a.startSyncNow();
  // Up to 1,100,000 ms, a little over 18 minutes.
  ASSERT_TRUE(pass->waitForFinished(1100000)) << "the pass did not end";
  EXPECT_EQ(pass->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(pass->exitCode(), 0) << pass->readAllStandardOutput().toStdString()
                                 << pass->readAllStandardError().toStdString();
  EXPECT_EQ(server.cardFiles().size(), kGroupCount * kSlotsPerGroup);
}

// A server on 127.0.0.1 that answers every request with a status line and
// then sends bytes without end.
class FloodingServer {
public:
  FloodingServer() {
    // Listens on port 0, so the system picks a free port, and prints it first. Each connection
    // gets a 207 status line without Content-Length, then chunks of 30 × 32768 = 983040 bytes with
    // no end.
    process_.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(R"(
import socket, sys, threading
chunk = b'<d:multistatus xmlns:d="DAV:">' * 32768
def answer(connection):
    try:
        connection.recv(65536)
        connection.sendall(b'HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n\r\n')
        while True:
            connection.sendall(chunk)
    except OSError:
        pass
    finally:
        connection.close()
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)
while True:
    threading.Thread(target=answer, args=(listener.accept()[0],), daemon=True).start()
)")});
    // If no line comes within 10 s, the empty read gives port 0, which the test checks.
    process_.waitForReadyRead(10000);
    port_ = process_.readLine().trimmed().toInt();
  }
  ~FloodingServer() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  QString bookUrl() const { return QStringLiteral("http://127.0.0.1:%1/book/").arg(port_); }
  int port() const { return port_; }

private:
  QProcess process_;
  int port_ = 0;
};

TEST_F(Sync, AServerThatSendsWithoutEndIsCutOffAndNothingLocalChanges) {
  FloodingServer flood;
  ASSERT_GT(flood.port(), 0) << "the flooding server did not start";
  writeContact(folder(), 0, 0, contact("Kept", "0301234"));
  // Taken before set-up and compared once the pass fails; the group file must not change.
  const QByteArray before = readDataFileIfPresent(groupFilePath(folder(), 0)).value();
  ASSERT_EQ(a.setUp(flood.bookUrl(), "alice", "secret").exitCode, 0);
  const auto pass = a.syncNow();
  EXPECT_EQ(pass.exitCode, 1);
  EXPECT_TRUE(pass.out.contains("answer is larger than")) << pass.out.toStdString() << pass.err.toStdString();
  EXPECT_EQ(readDataFileIfPresent(groupFilePath(folder(), 0)), before);
}

TEST_F(Sync, PassesKilledAtAnyInstantLeaveEverythingWholeAndTheNextPassCompletes) {
  std::multiset<QString> names;
  for (int g = 0; g < 5; ++g)
    for (int s = 0; s < kSlotsPerGroup; s += 2) {
      const QString name = QStringLiteral("Local %1-%2").arg(g).arg(s);
      writeContact(folder(), g, s, contact(name));
      names.insert(name);
    }
  for (int i = 0; i < 40; ++i) {
    const QString name = QStringLiteral("Remote %1").arg(i);
    server.curl("PUT", QStringLiteral("r%1.vcf").arg(i),
                QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:r%1\r\nFN:%2\r\nCATEGORIES:Remote\r\nEND:VCARD\r\n")
                    .arg(i)
                    .arg(name)
                    .toUtf8(),
                {"Content-Type: text/vcard"});
    names.insert(name);
  }
  auto *random = QRandomGenerator::global();
  for (int round = 0; round < 12; ++round) {
    auto pass = a.startSyncNow();
    // The kill comes 20 to 419 ms in, since bounded(400) gives 0 to 399.
    QThread::msleep(20 + random->bounded(400));
    // SIGKILL, so the pass gets no chance to clean up or save as it ends.
    if (pass->state() != QProcess::NotRunning) ::kill(pid_t(pass->processId()), SIGKILL);
    pass->waitForFinished();
    // Never a torn state: the file is absent or reads whole.
    if (const auto state = readDataFileIfPresent(syncStatePath(folder()))) {
      EXPECT_TRUE(SyncState::decode(*state));
    }
  }
  syncA();
  EXPECT_EQ(contents(folder()), names);
  EXPECT_EQ(serverNames(server), names);
  // A second pass after converging must move nothing.
  syncA(); // and nothing moves after that
  EXPECT_EQ(contents(folder()), names);
  EXPECT_EQ(serverNames(server), names);
}

// Another client rewrites every card's number and note, as a phone that
// edited them all would.
void editEveryCard(const CardDavServer &server, const QString &round) {
  // Splitting on '\n' leaves each line's '\r', so lines that are kept keep it, the new lines add
  // their own, and joining on '\n' restores CRLF. Continuation lines (those that begin with ' ')
  // are dropped along with the TEL and NOTE lines.
  for (const QString &file : server.cardFiles()) {
    QList<QByteArray> lines = server.card(file).split('\n');
    QList<QByteArray> out;
    for (const QByteArray &line : lines) {
      if (line.startsWith("TEL") || line.startsWith("NOTE") || line.startsWith(' ')) continue;
      if (line.startsWith("END:VCARD"))
        out << "TEL:555 " + round.toUtf8() + '\r' << "NOTE:round " + round.toUtf8() + '\r';
      out << line;
    }
    const auto put = server.curl("PUT", file, out.join('\n'), {"Content-Type: text/vcard"});
    ASSERT_EQ(put.status / 100, 2) << put.headers.toStdString();
  }
}

TEST_F(Sync, APassKilledWhileItTakesInTheServersChangesNeverDoublesAContact) {
  std::multiset<QString> names;
  for (int s = 0; s < 20; ++s) {
    const QString name = QStringLiteral("Person %1").arg(s);
    writeContact(folder(), 0, s, contact(name, "555 0100"));
    // Every contact starts with notes; each round's server edit replaces them.
    ASSERT_TRUE(putFileBytes(notesFilePath(folder(), 0, s), "first notes"));
    names.insert(name);
  }
  syncA();
  ASSERT_EQ(serverNames(server), names);
  auto *random = QRandomGenerator::global();
  // Kills fall anywhere from 40 ms in to the time a whole pass took last,
  // so that many fall among the pass's writes.
  qint64 wholePass = 300;
  for (int round = 0; round < 25; ++round) {
    editEveryCard(server, QStringLiteral("%1a").arg(round));
    auto pass = a.startSyncNow();
    // The sleep is 40 + bounded(max(wholePass, 300) − 40) ms; in round 0, wholePass is 300, giving
    // 40 to 299 ms.
    QThread::msleep(40 + random->bounded(quint32(std::max<qint64>(wholePass, 300) - 40))); // the instant of the kill
    ::kill(pid_t(pass->processId()), SIGKILL);
    pass->waitForFinished();
    editEveryCard(server, QStringLiteral("%1b").arg(round));
    QElapsedTimer took;
    took.start();
    syncA();
    wholePass = took.elapsed();
    const std::multiset<QString> here = contents(folder());
    ASSERT_EQ(here.size(), 20u) << "round " << round;
    std::multiset<QString> expected;
    // The numbers do not show in contents(), but the notes do: each slot must carry round N's "b"
    // note, exactly once.
    for (const QString &name : names) expected.insert(name + QStringLiteral(" / round %1b").arg(round));
    ASSERT_EQ(here, expected) << "round " << round;
    // The server still has exactly the twenty names, none doubled.
    ASSERT_EQ(serverNames(server), names) << "round " << round;
  }
}

TEST_F(Sync, TwoUsersCopiesFollowOneAddressBook) {
  Copy b;
  b.usePrivateDataSet();
  ASSERT_EQ(b.setUp(server.bookUrl(), "bob", "hunter2").exitCode, 0);
  writeContact(folder(), 0, 0, contact("From Alice"));
  syncA();
  ASSERT_EQ(b.syncNow().exitCode, 0);
  EXPECT_EQ(nameAt(b.privateDataFolder(), 0, 0), "From Alice");

  writeContact(b.privateDataFolder(), 0, 0, contact("From Alice, mended by Bob"));
  writeContact(b.privateDataFolder(), 0, 1, contact("From Bob"));
  ASSERT_EQ(b.syncNow().exitCode, 0);
  syncA();
  // Only Bob changed the contact, so Alice's pass takes his version with no conflict.
  EXPECT_EQ(contents(folder()), (std::multiset<QString>{"From Alice, mended by Bob", "From Bob"}));
  EXPECT_EQ(contents(folder()), contents(b.privateDataFolder()));
}

} // namespace

namespace {

// A hostile server on 127.0.0.1, as a small Python program that prints its
// port first and then a line for every request it is sent.
class HostileServer {
public:
  explicit HostileServer(const char *program) {
    // Python's stderr goes to the test's stderr, so stdout carries only the port line and the
    // request lines.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(program)});
    // Waits until a whole line has arrived; it stops early if 10 s pass with nothing read.
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    const QList<QByteArray> ports = process_.readLine().trimmed().split(' ');
    // One port per space-separated number; port(i) gives 0 for an index past the end.
    for (const QByteArray &port : ports) ports_.push_back(port.toInt());
  }
  ~HostileServer() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  int port(std::size_t i = 0) const { return i < ports_.size() ? ports_[i] : 0; }
  QString bookUrl(std::size_t i = 0) const { return QStringLiteral("http://127.0.0.1:%1/book/").arg(port(i)); }
  // What it printed about the requests so far.
  QByteArray heard() {
    // Waits up to 200 ms for more output, then adds it to everything heard so far.
    process_.waitForReadyRead(200);
    seen_ += process_.readAllStandardOutput();
    return seen_;
  }

private:
  QProcess process_;
  std::vector<int> ports_;
  QByteArray seen_;
};

// The address set up sends every request on to a second port of the same
// host, which says whether the Basic credentials came along.
const char kRedirectingServer[] = R"(
import socket, sys, threading
def listener():
    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    s.listen(8)
    return s
first, second = listener(), listener()
elsewhere = 'http://127.0.0.1:%d/book/' % second.getsockname()[1]
print(first.getsockname()[1], second.getsockname()[1], flush=True)
def redirect(c):
    c.recv(65536)
    c.sendall(('HTTP/1.1 307 Temporary Redirect\r\nLocation: %s\r\nContent-Length: 0\r\n\r\n' % elsewhere).encode())
    c.close()
def record(c):
    request = c.recv(65536)
    print('AUTH' if b'\nauthorization:' in request.lower() else 'NOAUTH', flush=True)
    c.sendall(b'HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: 30\r\n\r\n<d:multistatus xmlns:d="DAV:"/>')
    c.close()
def serve(s, answer):
    while True:
        threading.Thread(target=answer, args=(s.accept()[0],), daemon=True).start()
threading.Thread(target=serve, args=(second, record), daemon=True).start()
serve(first, redirect)
)";

TEST(SyncHostileServer, ARedirectToAnotherPortGetsNoPasswordAndIsNamed) {
  HostileServer server(kRedirectingServer);
  ASSERT_GT(server.port(1), 0) << "the server did not start";
  Copy a;
  SecretService secrets(a.home());
  a.usePrivateDataSet();
  writeContact(a.privateDataFolder(), 0, 0, contact("Kept", "0301234"));
  const QByteArray before = readDataFileIfPresent(groupFilePath(a.privateDataFolder(), 0)).value();
  ASSERT_EQ(a.setUp(server.bookUrl(0), "alice", "secret").exitCode, 0);
  const auto pass = a.syncNow();
  EXPECT_EQ(pass.exitCode, 1);
  // The error must name the redirect's target address, the server's second port.
  EXPECT_TRUE((pass.out + pass.err).contains(server.bookUrl(1))) << pass.out.toStdString() << pass.err.toStdString();
  const QByteArray heard = server.heard();
  // Only a line that is exactly "AUTH" counts, so "NOAUTH" lines do not fail the test.
  EXPECT_FALSE(heard.split('\n').contains("AUTH")) << "the password went to another origin: " << heard.toStdString();
  EXPECT_EQ(readDataFileIfPresent(groupFilePath(a.privateDataFolder(), 0)), before);
}

// A server that answers one byte at a time, each well within the idle time.
const char kTricklingServer[] = R"(
import socket, threading, time
def answer(c):
    try:
        c.recv(65536)
        c.sendall(b'HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: 100000\r\n\r\n')
        while True:
            c.sendall(b' ')
            time.sleep(0.5)
    except OSError:
        pass
    finally:
        c.close()
s = socket.socket()
s.bind(('127.0.0.1', 0))
s.listen(8)
print(s.getsockname()[1], flush=True)
while True:
    threading.Thread(target=answer, args=(s.accept()[0],), daemon=True).start()
)";

TEST(SyncHostileServer, AServerThatTricklesAnAnswerIsStoppedWhenTheAnswersTimeIsUp) {
  HostileServer server(kTricklingServer);
  ASSERT_GT(server.port(), 0) << "the server did not start";
  TransferLimits limits;
  // The trickle sends one byte every 0.5 s, so an idle limit never fires; only this 3 s limit on
  // the whole request stops it. The 100000-byte body would take 50000 s.
  limits.request = std::chrono::seconds(3); // the program's is two minutes
  CardDavClient client({QUrl(server.bookUrl()), "alice", "secret", {}}, newCardDavTransport(limits));
  // checkAddressBook must throw; returning normally fails the test.
  try {
    client.checkAddressBook();
    FAIL() << "the pass went on";
  } catch (const SyncError &e) {
    EXPECT_EQ(e.kind, SyncError::Kind::Timeout) << e.text.toStdString();
    EXPECT_TRUE(e.text.contains("took too long")) << e.text.toStdString();
  }
}

} // namespace
