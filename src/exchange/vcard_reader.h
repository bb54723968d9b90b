#pragma once
// Reads vCard files as phones, mail programs, address books and servers
// write them (2.1, 3.0 and 4.0). A card that cannot be read is skipped and
// its first line kept; nothing in a file makes the reader fail.

#include "exchange/exchange_contact.h"

#include <QByteArray>

#include <vector>

struct ReadContacts {
  std::vector<ExchangeContact> contacts;
  std::vector<int> brokenLines; // first line of each card skipped as broken
};

ReadContacts readVCards(const QByteArray &file);
