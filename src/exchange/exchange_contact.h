#pragma once
// A contact as it travels in or out of a vCard or CSV file: plain text of
// any length and any character, before it is fitted to a record.

#include "store/records.h"

#include <QByteArray>
#include <QByteArrayList>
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
  // The card's lines for its number and address as they came (see
  // exchange/left_overs.h): kept as read when the entry finds room in the
  // record, else as lines of their own.
  QByteArrayList cardLines;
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
  // The card's lines that no field holds, and those a field holds as they
  // came (see exchange/left_overs.h): kept beside the contact.
  QByteArrayList leftOverLines;
  QByteArrayList asReadLines;
  // The user's words for what is kept beside the record ("organisation",
  // "birthday"), and for what the card said that is not kept at all.
  QStringList keptBeside;
  QStringList notKept;
};
