#pragma once
// A contact as it travels in or out of a vCard or CSV file: plain text of
// any length and any character, before it is fitted to a record.

#include "store/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ExchangeEntry {
  QString name;
  QString number;
  QString email;
  Colour colour = kWhite;
  // Where the entry stood in the record's 25, when the file says so.
  std::optional<int> index;
};

struct ExchangeContact {
  int line = 0; // the file line the contact starts on
  QString name;
  QString number;
  QString email;
  Colour colour = kWhite;
  // Lines separated by CR LF; nothing when the contact has no notes file.
  std::optional<QString> notes;
  // The notes file's exact bytes, when the file carries them.
  std::optional<QByteArray> exactNotes;
  QString groupName;
  QString uid; // the card's UID, which a server keeps it by
  // The group and slot the contact was exported from.
  std::optional<int> group;
  std::optional<int> slot;
  std::vector<ExchangeEntry> extra;
  // Entries the file held beyond the record's room.
  int droppedEntries = 0;
  // What the card said that a slot has no field for: an organisation and a
  // title, which an import keeps in the notes, and the user's words for the
  // rest ("address", "birthday"), which an import reports as not kept.
  QString organisation;
  QString title;
  QStringList notKept;
};
