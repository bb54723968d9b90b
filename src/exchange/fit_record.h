#pragma once
// Turns a contact read from a file into what a slot holds: a record and
// its notes, with every change made to fit listed for the report.

#include "exchange/exchange_contact.h"
#include "store/records.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

struct FittedContact {
  // Made member by member: a value-initialised one (emplace_back(), {})
  // would first clear all 10 KB of the record, which every field then
  // overwrites.
  FittedContact() {} // NOLINT(modernize-use-equals-default)
  int line = 0;
  ContactRecord record;
  std::optional<QByteArray> notes;
  // The file of the card's lines kept beside the record (exchange/left_overs.h).
  std::optional<QByteArray> leftOvers;
  QString groupName;
  std::optional<int> group;
  std::optional<int> slot;
  QStringList changes;    // what was changed to fit, for the report
  QStringList keptBeside; // the words for what is kept beside the record
  QStringList notKept;    // what the file said that is not kept
};

FittedContact fitContact(const ExchangeContact &contact);
// The same, made in `out`, which is as a FittedContact is made (blank): a
// record is some 10 KB, and one fitted where it is kept is never copied.
void fitContact(const ExchangeContact &contact, FittedContact &out);
