#pragma once
// Contacts from a CSV file with a header row, as address books and
// spreadsheets export them: comma or semicolon separated, quoted fields,
// UTF-8 or Windows-1252. Columns are found by their header names; the
// user may change the choice before the contacts are made.

#include "exchange/exchange_contact.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

enum class CsvRole { Ignore, Name, FirstName, MiddleName, LastName, Phone, Mobile, Email, Notes };

struct CsvRow {
  int line = 0; // the file line the row starts on
  QStringList cells;
};

struct CsvFile {
  QChar separator = QLatin1Char(',');
  QStringList headers;
  std::vector<CsvRole> roles; // one per header, as guessed from its name
  std::vector<CsvRow> rows;   // without the header row
  // Whether the roles found a name to give each contact.
  bool hasNameColumn() const;
};

CsvFile readCsv(const QByteArray &bytes);

// The role a header's name suggests.
CsvRole roleOfHeader(const QString &header);
QString roleName(CsvRole role);

// Rows with neither a name nor an email address are broken; empty rows are skipped.
struct CsvContacts {
  std::vector<ExchangeContact> contacts;
  std::vector<int> brokenLines;
};
CsvContacts csvContacts(const CsvFile &file, const std::vector<CsvRole> &roles);
