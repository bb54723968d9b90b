#pragma once
// Reads vCard files as phones, mail programs, address books and servers
// write them (2.1, 3.0 and 4.0). A card that cannot be read is skipped and
// its first line kept; nothing in a file makes the reader fail.

#include "exchange/exchange_contact.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

struct ReadContacts {
  std::vector<ExchangeContact> contacts;
  std::vector<int> brokenLines; // first line of each card skipped as broken
};

ReadContacts readVCards(const QByteArray &file);

// The same a card at a time: each contact goes to `take` as soon as its card
// is read, so that what a large file costs beyond its bytes is one card.
using VCardTaker = std::function<void(ExchangeContact &&)>;
void readVCards(const QByteArray &file, const VCardTaker &take, std::vector<int> &brokenLines);

// A file can be read in two parts side by side, cut just after an
// END:VCARD line. Each part is read as a file of its own, its lines counted
// from 1; the result is the file's own when the first part ends outside a
// card (a card nested in another, as 2.1's AGENT, may hold the END:VCARD
// the cut was made after).
struct VCardRange {
  int taken = 0;           // contacts handed to `take`
  int lines = 0;           // physical lines read
  bool endsOutside = true; // the last card ended; no card still open
};
VCardRange readVCardRange(QByteArrayView bytes, const VCardTaker &take, std::vector<int> &brokenLines);
// Where the file may be cut: after the first END:VCARD line that starts
// past the middle byte, or 0 when there is none before the end.
qsizetype vcardCutAfterMiddle(QByteArrayView file);
// What readVCards does once the whole file is read: a file that names
// cards and gave none has its first line counted as broken.
void noteFileWithoutCards(QByteArrayView file, int taken, std::vector<int> &brokenLines, std::size_t brokenBefore);
