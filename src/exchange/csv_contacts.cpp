/*
 * Turns a CSV file's bytes into rows with a guessed role per column, and then, once the roles are
 * chosen, into contacts. readCsv decodes the text, guesses the separator from the header line,
 * parses quoted cells and takes the first non-blank row as the header. roleOfHeader matches the
 * header's letters and digits against known words. csvContacts reads each data row against the
 * chosen roles by index, builds a name, and puts the first number and email in the main fields and
 * the rest in extra entries.
 */
#include "exchange/csv_contacts.h"

#include "store/ansi_text.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString decodeFile(const QByteArray &bytes) {
  // A leading UTF-8 byte order mark is dropped; if the rest holds any invalid UTF-8, the whole
  // body is decoded as ANSI text instead.
  const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(body);
  return utf8.hasError() ? ansi::decode(body) : text;
}

// The separator of the header line: the one of comma, semicolon and tab
// that occurs most often outside quotes.
QChar guessSeparator(const QString &text) {
  int counts[3] = {};
  bool quoted = false;
  for (const QChar c : text) {
    // Quotes toggle before the checks, so separators and line breaks inside a quoted header are
    // not counted; counting stops at the first line break outside quotes.
    if (c == QLatin1Char('"')) quoted = !quoted;
    if (quoted) continue;
    if (c == QLatin1Char('\n')) break;
    if (c == QLatin1Char(',')) ++counts[0];
    else if (c == QLatin1Char(';')) ++counts[1];
    else if (c == QLatin1Char('\t')) ++counts[2];
  }
  // Ties go to comma, and a tie between semicolon and tab goes to semicolon: 1 comma with 2
  // semicolons gives a semicolon.
  if (counts[1] > counts[0] && counts[1] >= counts[2]) return QLatin1Char(';');
  if (counts[2] > counts[0]) return QLatin1Char('\t');
  return QLatin1Char(',');
}

std::vector<CsvRow> parseRows(const QString &text, QChar separator) {
  std::vector<CsvRow> rows;
  CsvRow row;
  QString cell;
  bool quoted = false;
  // Set by a quote, a separator or a non-space character; a blank or all-space line sets none of
  // these and is dropped.
  bool rowHasContent = false;
  // Each row records the line it starts on, so a quoted cell holding a line break moves the next
  // row's number on by one.
  int line = 1;
  row.line = 1;
  const auto endCell = [&] {
    row.cells.append(cell);
    cell.clear();
  };
  const auto endRow = [&] {
    endCell();
    if (rowHasContent) rows.push_back(row);
    row = CsvRow();
    row.line = line;
    rowHasContent = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        // Inside quotes a doubled quote is one literal quote, so the quoted text x""y gives x"y.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          cell += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == QLatin1Char('\n')) ++line;
        cell += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
      rowHasContent = true;
    } else if (c == separator) {
      endCell();
      rowHasContent = true;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      // CR LF counts as one break, and a lone CR or LF also ends a row.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      ++line;
      endRow();
    } else {
      cell += c;
      if (!c.isSpace()) rowHasContent = true;
    }
  }
  endRow();
  return rows;
}

// Keeps only lowercased letters and digits: "E-Mail Address" becomes emailaddress.
QString headerKey(const QString &header) {
  QString key;
  for (const QChar c : header.toLower())
    if (c.isLetterOrNumber()) key += c;
  return key;
}

} // namespace

bool CsvFile::hasNameColumn() const {
  for (const CsvRole r : roles)
    if (r == CsvRole::Name || r == CsvRole::FirstName || r == CsvRole::LastName) return true;
  return false;
}

CsvRole roleOfHeader(const QString &header) {
  const QString key = headerKey(header);
  // Checked first, so "Phone Type" (phonetype) or "Home Fax" is ignored even though it names a
  // phone.
  if (key.isEmpty() || key.endsWith(QLatin1String("type")) || key.endsWith(QLatin1String("label")) ||
      key.contains(QLatin1String("fax")))
    return CsvRole::Ignore;
  const auto any = [&key](std::initializer_list<const char *> words) {
    for (const char *w : words)
      if (key == QLatin1String(w)) return true;
    return false;
  };
  if (any({"name", "fullname", "displayname", "contactname", "contact"})) return CsvRole::Name;
  if (any({"firstname", "givenname", "forename", "first", "vorname"})) return CsvRole::FirstName;
  if (any({"middlename", "additionalname", "middle"})) return CsvRole::MiddleName;
  if (any({"lastname", "familyname", "surname", "last", "nachname"})) return CsvRole::LastName;
  if (any({"notes", "note", "comments", "comment", "notizen"})) return CsvRole::Notes;
  if (key.contains(QLatin1String("email")) || any({"mail", "emailaddress"})) return CsvRole::Email;
  // Tested before phone, so "Mobile Phone" and "Cell Phone" become Mobile.
  if (key.contains(QLatin1String("mobile")) || key.contains(QLatin1String("cell")) || key == QLatin1String("handy"))
    return CsvRole::Mobile;
  if (key.contains(QLatin1String("phone")) || any({"tel", "telephone", "telefon", "number", "phonenumber"}))
    return CsvRole::Phone;
  return CsvRole::Ignore;
}

QString roleName(CsvRole role) {
  switch (role) {
  case CsvRole::Ignore: return QCoreApplication::translate("CsvContacts", "(not used)");
  case CsvRole::Name: return QCoreApplication::translate("CsvContacts", "Name");
  case CsvRole::FirstName: return QCoreApplication::translate("CsvContacts", "First name");
  case CsvRole::MiddleName: return QCoreApplication::translate("CsvContacts", "Middle name");
  case CsvRole::LastName: return QCoreApplication::translate("CsvContacts", "Last name");
  case CsvRole::Phone: return QCoreApplication::translate("CsvContacts", "Phone");
  case CsvRole::Mobile: return QCoreApplication::translate("CsvContacts", "Mobile");
  case CsvRole::Email: return QCoreApplication::translate("CsvContacts", "Email");
  case CsvRole::Notes: return QCoreApplication::translate("CsvContacts", "Notes");
  }
  return {};
}

CsvFile readCsv(const QByteArray &bytes) {
  CsvFile file;
  const QString text = decodeFile(bytes);
  file.separator = guessSeparator(text);
  std::vector<CsvRow> rows = parseRows(text, file.separator);
  if (rows.empty()) return file;
  // With no rows at all the headers stay empty, which readContactsFile reports as a file without
  // CSV rows.
  file.headers = rows.front().cells;
  for (QString &h : file.headers) h = h.trimmed();
  for (const QString &h : file.headers) file.roles.push_back(roleOfHeader(h));
  rows.erase(rows.begin());
  file.rows = std::move(rows);
  return file;
}

CsvContacts csvContacts(const CsvFile &file, const std::vector<CsvRole> &roles) {
  CsvContacts out;
  for (const CsvRow &row : file.rows) {
    ExchangeContact c;
    c.line = row.line;
    QStringList nameParts[4];                                 // name, first, middle, last
    std::vector<std::pair<QString, QString>> numbers, emails; // header, value
    QStringList notes;
    // Cells past the last role, and roles past the row's last cell, are skipped.
    for (qsizetype i = 0; i < row.cells.size() && i < qsizetype(roles.size()); ++i) {
      const QString value = row.cells[i].trimmed();
      if (value.isEmpty()) continue;
      const QString &header = file.headers.value(i);
      switch (roles[i]) {
      case CsvRole::Ignore: break;
      case CsvRole::Name: nameParts[0].append(value); break;
      case CsvRole::FirstName: nameParts[1].append(value); break;
      case CsvRole::MiddleName: nameParts[2].append(value); break;
      case CsvRole::LastName: nameParts[3].append(value); break;
      case CsvRole::Phone: numbers.emplace_back(header, value); break;
      case CsvRole::Mobile: numbers.emplace_back(header, value); break;
      case CsvRole::Email: emails.emplace_back(header, value); break;
      // Notes keep the untrimmed cell; Phone and Mobile columns share one list of numbers in
      // column order.
      case CsvRole::Notes: notes.append(row.cells[i]); break;
      }
    }
    c.name = nameParts[0].join(QLatin1Char(' '));
    // With no Name value, the first, middle and last parts join in that order: First Ann and Last
    // Lee give "Ann Lee".
    if (c.name.isEmpty()) c.name = (nameParts[1] + nameParts[2] + nameParts[3]).join(QLatin1Char(' '));
    if (c.name.isEmpty() && !emails.empty()) c.name = emails.front().second;
    if (c.name.isEmpty()) {
      // No email can be left here, so a row with a number or notes but no name is reported as
      // broken; a row of only ignored or empty cells is dropped silently.
      if (!numbers.empty() || !notes.isEmpty()) out.brokenLines.push_back(row.line);
      continue;
    }
    if (!numbers.empty()) c.number = numbers.front().second;
    if (!emails.empty()) c.email = emails.front().second;
    // Numbers and emails after the first go into extra entries labelled with their column's
    // header.
    for (std::size_t i = 1; i < numbers.size(); ++i)
      c.extra.push_back({numbers[i].first, numbers[i].second, {}, kWhite, {}, {}});
    for (std::size_t i = 1; i < emails.size(); ++i)
      c.extra.push_back({emails[i].first, {}, emails[i].second, kWhite, {}, {}});
    if (!notes.isEmpty()) {
      QString joined = notes.join(QLatin1Char('\n'));
      // All line ends become LF first and then CR LF, so notes "a\rb" and "c" become three lines
      // joined by CR LF.
      joined.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
      c.notes = joined.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    out.contacts.push_back(std::move(c));
  }
  return out;
}
