#pragma once
// Writes contacts as vCards: 4.0, or 3.0 for older programs. UTF-8, CR LF,
// folded at 75 octets. Besides the properties every address book shows
// (FN, N, TEL, EMAIL, NOTE, CATEGORIES, labelled item groups for the
// additional entries) a card carries what only this program uses (colours,
// the place, each entry's index and, where a NOTE cannot say it, the notes'
// exact bytes) in X-TELVARIN properties, so that it reads back exactly.
// The lines the contact came with that its record has no field for are
// written back as they came, merged with the record (exchange/left_overs.h).

#include "store/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

enum class VCardVersion { V4, V3 };

struct ExportedSlot {
  int group = 0;
  int slot = 0;
  ContactRecord record;
  std::optional<QByteArray> notes;     // the notes file's bytes, when there is one
  QString groupName;                   // without its padding
  QString uid;                         // written as UID when not empty
  std::optional<QByteArray> leftOvers; // the kept card lines' file, when there is one
};

QByteArray writeVCard(const ExportedSlot &slot, VCardVersion version);

// A contact as the data files hold it, written without decoding it first:
// an export of thousands of them reads the files' bytes and nothing else.
struct StoredSlot {
  int group = 0;
  int slot = 0;
  const char *record = nullptr;          // ContactRecord::kSize bytes, as stored
  const QByteArray *notes = nullptr;     // the notes file's bytes, when there is one
  QByteArrayView groupName;              // Windows-1252, without its padding
  QByteArrayView uid;                    // UTF-8; written as UID when not empty
  const QByteArray *leftOvers = nullptr; // the kept card lines' file, when there is one
};

// Appends the card of `slot` to `out`.
void appendVCard(QByteArray &out, const StoredSlot &slot, VCardVersion version);
