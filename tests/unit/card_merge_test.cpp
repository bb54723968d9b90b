// An edit made here goes up over the server's whole card: only what the
// user changed is replaced, every other line stays byte for byte.

#include "sync/card_merge.h"

#include "exchange/fit_record.h"
#include "exchange/vcard_reader.h"
#include "exchange/vcard_writer.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

namespace {

// A phone's card: item groups with Apple labels, types, a photo, a structured name.
const QByteArray kPhoneCard = "BEGIN:VCARD\r\n"
                              "VERSION:3.0\r\n"
                              "PRODID:-//Phone//EN\r\n"
                              "UID:phone-42\r\n"
                              "N:Okafor;Grace;Adaeze;Dr.;\r\n"
                              "FN:Grace Okafor\r\n"
                              "ORG:Okafor Clinic;Surgery\r\n"
                              "TITLE:Surgeon\r\n"
                              "ADR;TYPE=WORK:;;1 High St;Lagos;;100001;Nigeria\r\n"
                              "BDAY:1980-02-29\r\n"
                              "TEL;TYPE=CELL,PREF:+234 801 000 0001\r\n"
                              "item1.TEL;TYPE=VOICE:+234 1 555 0002\r\n"
                              "item1.X-ABLabel:Clinic\r\n"
                              "EMAIL;TYPE=INTERNET,WORK:grace@clinic.example\r\n"
                              "URL:https://clinic.example\r\n"
                              "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDA\r\n"
                              " QIDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/\r\n"
                              "NOTE:Met at the conference\r\n"
                              "CATEGORIES:Work,Doctors\r\n"
                              "END:VCARD\r\n";

// What a slot keeps of a contact: the record in its fixed fields and the optional notes.
struct Slot {
  ContactRecord record;
  std::optional<QByteArray> notes;
};

// The slot as the pass filled it from the server's card.
Slot fromServer(const QByteArray &card) {
  // Only the first card read is used; fitContact cuts it down to what a record and its notes can
  // hold.
  const FittedContact fitted = fitContact(readVCards(card).contacts.at(0));
  return {fitted.record, fitted.notes};
}

// The leading values, the category and the UID are fixed, so two slots holding the same data
// always write the same bytes.
QByteArray cardOf(const Slot &slot) {
  return writeVCard({1, 2, slot.record, slot.notes, QStringLiteral("Work"), QStringLiteral("phone-42")},
                    VCardVersion::V3);
}

// mergedCard gets the server's card, the card of the slot as it was read, and the card of the
// edited slot. When nothing was edited, the last two are equal, and the next test expects the
// server's card back byte for byte.
QByteArray merged(const Slot &edited) { return mergedCard(kPhoneCard, cardOf(fromServer(kPhoneCard)), cardOf(edited)); }

// Removes each given line and fails if one is absent. Comparing two cards stripped of their
// changed lines then checks that everything else is identical.
QByteArray withoutLines(QByteArray card, const QList<QByteArray> &lines) {
  for (const QByteArray &line : lines) {
    EXPECT_TRUE(card.contains(line)) << line.toStdString();
    // QByteArray::replace removes every occurrence of the line, not just the first.
    card.replace(line, "");
  }
  return card;
}

TEST(CardMerge, AnUneditedSlotGivesTheServersCardBack) { EXPECT_EQ(merged(fromServer(kPhoneCard)), kPhoneCard); }

TEST(CardMerge, EditingTheNotesChangesTheNoteAndNothingElse) {
  Slot slot = fromServer(kPhoneCard);
  // The added line break must come out as the vCard escape backslash-n inside a single NOTE line,
  // and reading the card back must give the same notes.
  slot.notes = QByteArray("Met at the conference\r\nCall after six");
  const QByteArray card = merged(slot);
  EXPECT_EQ(withoutLines(card, {"NOTE:Met at the conference\\nCall after six\r\n"}),
            withoutLines(kPhoneCard, {"NOTE:Met at the conference\r\n"}));
  const FittedContact back = fitContact(readVCards(card).contacts.at(0));
  EXPECT_EQ(back.notes, slot.notes);
}

TEST(CardMerge, RenamingReplacesFnAndNInPlace) {
  Slot slot = fromServer(kPhoneCard);
  // "Grace Okafor-Bello" gives N with only family and given parts, so the middle name and prefix
  // held in the old N are dropped.
  slot.record.main.name = ansi::padded(QStringLiteral("Grace Okafor-Bello"));
  const QByteArray card = merged(slot);
  EXPECT_EQ(withoutLines(card, {"N:Okafor-Bello;Grace;;;\r\n", "FN:Grace Okafor-Bello\r\n"}),
            withoutLines(kPhoneCard, {"N:Okafor;Grace;Adaeze;Dr.;\r\n", "FN:Grace Okafor\r\n"}));
  // The rewritten FN stays where the old one was, before ORG.
  EXPECT_LT(card.indexOf("FN:"), card.indexOf("ORG:")); // where it was
}

TEST(CardMerge, ANumberChangedReplacesThatNumberOnlyAndNewEntriesTakeAFreeGroup) {
  Slot slot = fromServer(kPhoneCard);
  // Precondition: the main number came from the TEL;TYPE=CELL,PREF line.
  ASSERT_EQ(ansi::trimRight(slot.record.main.number.toString()), QStringLiteral("+234 801 000 0001"));
  slot.record.main.number = ansi::padded(QStringLiteral("+234 801 000 0009"));
  // The new entry must take item2, because item1 is in use, and is written as label then number.
  slot.record.extra[1] = {kWhite, ansi::padded(QStringLiteral("Boat")), ansi::padded(QStringLiteral("555 77")),
                          ansi::padded(QString())};
  const QByteArray card = merged(slot);
  EXPECT_FALSE(card.contains("000 0001"));
  // The replaced number is written as a plain TEL, without the old TYPE parameters.
  EXPECT_TRUE(card.contains("\r\nTEL:+234 801 000 0009\r\n"));
  EXPECT_TRUE(card.contains("item1.TEL;TYPE=VOICE:+234 1 555 0002\r\nitem1.X-ABLabel:Clinic\r\n")); // untouched
  EXPECT_TRUE(card.contains("item2.X-ABLABEL:Boat\r\nitem2.TEL:555 77\r\n"));
  const FittedContact back = fitContact(readVCards(card).contacts.at(0));
  EXPECT_EQ(ansi::trimRight(back.record.main.number.toString()), QStringLiteral("+234 801 000 0009"));
  EXPECT_EQ(ansi::trimRight(back.record.extra[1].number.toString()), QStringLiteral("555 77"));
}

TEST(CardMerge, AnEntryTakenAwayLeavesWithItsLabel) {
  Slot slot = fromServer(kPhoneCard);
  // Blanking extra[0], which was filled from item1, removes both item1 lines and nothing else.
  slot.record.extra[0] = {kWhite, ansi::padded(QString()), ansi::padded(QString()), ansi::padded(QString())};
  EXPECT_EQ(merged(slot),
            withoutLines(kPhoneCard, {"item1.TEL;TYPE=VOICE:+234 1 555 0002\r\n", "item1.X-ABLabel:Clinic\r\n"}));
}

// Thirty numbers are more than a slot shows. The lines it never held stay untouched, and the new
// NOTE goes in just before END:VCARD.
TEST(CardMerge, ACutCardKeepsWhatTheSlotNeverShowed) {
  QByteArray big = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:busy\r\nFN:Busy Bee\r\n";
  // Numbers 1000 through 1029.
  for (int i = 0; i < 30; ++i) big += "TEL:+1 555 " + QByteArray::number(1000 + i) + "\r\n";
  big += "END:VCARD\r\n";
  Slot slot = fromServer(big);
  slot.notes = QByteArray("new notes");
  const auto v4 = [](const Slot &s) {
    return writeVCard({0, 0, s.record, s.notes, {}, QStringLiteral("busy")}, VCardVersion::V4);
  };
  // The base and the edit are written the same way, so the notes are the only difference.
  const QByteArray card = mergedCard(big, v4(fromServer(big)), v4(slot));
  EXPECT_EQ(card, QByteArray(big).replace("END:VCARD", "NOTE:new notes\r\nEND:VCARD"));
}

} // namespace
