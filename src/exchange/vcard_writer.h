#pragma once
// Writes contacts as vCards: 4.0, or 3.0 for older programs. UTF-8, CR LF,
// folded at 75 octets. Besides the properties every address book shows
// (FN, N, TEL, EMAIL, NOTE, CATEGORIES, labelled item groups for the
// additional entries) a card carries what only this program uses (colours,
// the place, each entry's index and, where a NOTE cannot say it, the notes'
// exact bytes) in X-TELVARIN properties, so that it reads back exactly.

#include "store/records.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class VCardVersion { V4, V3 };

struct ExportedSlot {
  int group = 0;
  int slot = 0;
  ContactRecord record;
  std::optional<QByteArray> notes; // the notes file's bytes, when there is one
  QString groupName; // without its padding
  QString uid;       // written as UID when not empty
};

QByteArray writeVCard(const ExportedSlot &slot, VCardVersion version);
