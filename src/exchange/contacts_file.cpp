#include "exchange/contacts_file.h"

#include "exchange/contact_import.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

std::variant<ContactsFile, QString> readContactsFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("%1 does not exist.").arg(path);
  if (!info.isFile()) return QStringLiteral("%1 is not a file.").arg(path);
  if (info.size() > kContactsFileLimit) return QStringLiteral("%1 is too large for a file of contacts.").arg(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString());
  const QByteArray bytes = file.read(kContactsFileLimit + 1);
  if (bytes.size() > kContactsFileLimit) return QStringLiteral("%1 is too large for a file of contacts.").arg(path);
  ContactsFile contacts;
  if (bytes.left(4096).toUpper().contains("BEGIN:VCARD")) {
    contacts.vcards = readVCards(bytes);
  } else {
    contacts.isCsv = true;
    contacts.csv = readCsv(bytes);
    if (contacts.csv.headers.isEmpty()) return QStringLiteral("%1 holds no vCards and no CSV rows.").arg(path);
  }
  return contacts;
}

namespace {

// An organisation and a title have no field of their own: an import keeps
// them in the notes, each on a line of its own after what the card noted.
FittedContact fitWithOrganisation(const ExchangeContact &contact) {
  if (contact.organisation.isEmpty() && contact.title.isEmpty()) return fitContact(contact);
  QStringList lines;
  if (!contact.organisation.isEmpty()) lines << QStringLiteral("Organisation: ") + contact.organisation;
  if (!contact.title.isEmpty()) lines << QStringLiteral("Title: ") + contact.title;
  ExchangeContact withNotes = contact;
  const QString added = lines.join(QStringLiteral("\r\n"));
  withNotes.notes = contact.notes && !contact.notes->isEmpty() ? *contact.notes + QStringLiteral("\r\n") + added : added;
  withNotes.exactNotes.reset();
  return fitContact(withNotes);
}

} // namespace

FittedFile fitContactsFile(const ContactsFile &file, const std::vector<CsvRole> &csvRoles) {
  FittedFile fitted;
  const auto fitAll = [&fitted](const std::vector<ExchangeContact> &contacts, const std::vector<int> &broken) {
    fitted.contacts.reserve(contacts.size());
    for (const ExchangeContact &c : contacts) fitted.contacts.push_back(fitWithOrganisation(c));
    fitted.brokenLines = broken;
  };
  if (file.isCsv) {
    const CsvContacts read = csvContacts(file.csv, csvRoles);
    fitAll(read.contacts, read.brokenLines);
  } else {
    fitAll(file.vcards.contacts, file.vcards.brokenLines);
  }
  return fitted;
}

QString importReportText(const ImportReport &report) {
  QStringList lines;
  lines << QStringLiteral("Imported: %1").arg(report.imported);
  if (report.cancelled) lines << QStringLiteral("Cancelled: the contacts not listed as imported were not written.");
  lines << QStringLiteral("Skipped as duplicates: %1").arg(report.duplicates);
  QStringList broken;
  for (const int line : report.brokenLines) broken << QString::number(line);
  lines << QStringLiteral("Skipped as broken: %1").arg(report.brokenLines.size()) +
               (broken.isEmpty() ? QString() : QStringLiteral(" (line %1)").arg(broken.join(QStringLiteral(", "))));
  if (report.noRoom > 0) lines << QStringLiteral("Not imported, no empty slot left: %1").arg(report.noRoom);
  if (!report.unusedColumns.isEmpty())
    lines << QStringLiteral("Columns not used: %1").arg(report.unusedColumns.join(QStringLiteral(", ")));
  lines << QStringLiteral("Changed to fit: %1").arg(report.changed.size());
  for (const QString &changed : report.changed) lines << QStringLiteral("  ") + changed;
  if (!report.notKept.isEmpty()) {
    lines << QStringLiteral("Fields not kept: %1").arg(report.notKept.size());
    for (const QString &notKept : report.notKept) lines << QStringLiteral("  ") + notKept;
  }
  return lines.join(QLatin1Char('\n'));
}
