#pragma once
// Opening a file of contacts to import: a vCard file or a CSV file,
// told apart by their contents.

#include "exchange/csv_contacts.h"
#include "exchange/fit_record.h"
#include "exchange/vcard_reader.h"

#include <QString>

#include <variant>

struct ContactsFile {
  bool isCsv = false;
  QByteArray vcards; // a vCard file's bytes, read a card at a time when fitted
  CsvFile csv;       // a CSV file, its columns still to be chosen
};

// The largest file taken: far beyond any address book, short of what would
// exhaust the memory.
constexpr qint64 kContactsFileLimit = 256LL * 1024 * 1024;

// The file's contents, or the text of why it cannot be read. Only a regular
// file is opened (a FIFO or a device would block or never end).
std::variant<ContactsFile, QString> readContactsFile(const QString &path);

// The contacts of a file fitted to records, with the lines of the broken
// ones. No more are kept than a data set holds: contacts after the first
// 3,000 different ones are only counted, as repeats of those kept or as
// left over, so that a file of any size costs its bytes and a data set's
// worth of contacts.
struct FittedFile {
  std::vector<FittedContact> contacts;
  std::vector<int> brokenLines;
  int repeated = 0; // cards repeating one kept before them
  int leftOver = 0; // cards past what a data set holds
};
FittedFile fitContactsFile(const ContactsFile &file, const std::vector<CsvRole> &csvRoles);

// The report an import ends with: a summary of one sentence ("2,997
// contacts imported into group 2; kept beside them: photos, birthdays; not
// kept: 3 broken cards") and the details, a line each.
struct ImportReport;
QString importSummaryText(const ImportReport &report);
QString importReportText(const ImportReport &report);
