#pragma once
// Writes the filled slots of groups of a data set as one vCard file's bytes.

#include "exchange/vcard_writer.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct ExportResult {
  QByteArray bytes;
  int contacts = 0;
};

// `groups` empty: every group, in order. Files that are not there hold no
// contacts; a file that cannot be read throws DataFileError.
ExportResult exportContacts(const QString &folder, const std::vector<int> &groups, VCardVersion version);
