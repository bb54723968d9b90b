#pragma once
// Reads vCard files as phones, mail programs, address books and servers
// write them (2.1, 3.0 and 4.0). A card that cannot be read is skipped and
// its first line kept; nothing in a file makes the reader fail.

#include "exchange/exchange_contact.h"

#include <QByteArray>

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
