#pragma once
// Writes the filled slots of groups of a data set as one vCard file's bytes.

#include "exchange/vcard_writer.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

struct ExportResult {
  QByteArray bytes;
  int contacts = 0;
};

// Every card carries a UID, which address books keep a card by: the one in
// `uids` for its group and slot (what the sync pairs it with), else one
// made from the slot and the name, so that the same contact in the same
// place has the same UID at every export and a round trip gives it back.
using SlotUids = std::map<std::pair<int, int>, QString>;
QString madeUid(int group, int slot, QByteArrayView storedName);

// `groups` empty: every group, in order. Files that are not there hold no
// contacts; a file that cannot be read throws DataFileError.
ExportResult exportContacts(const QString &folder, const std::vector<int> &groups, VCardVersion version,
                            const SlotUids &uids = {});
