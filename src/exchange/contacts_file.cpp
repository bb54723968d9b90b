#include "exchange/contacts_file.h"

#include "exchange/contact_import.h"
#include "exchange/vcard_lines.h"
#include "store/ansi_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>
#include <thread>

std::variant<ContactsFile, QString> readContactsFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return QCoreApplication::translate("ContactsFile", "%1 does not exist.").arg(path);
  if (!info.isFile()) return QCoreApplication::translate("ContactsFile", "%1 is not a file.").arg(path);
  if (info.size() > kContactsFileLimit)
    return QCoreApplication::translate("ContactsFile", "%1 is too large for a file of contacts.").arg(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QCoreApplication::translate("ContactsFile", "%1 cannot be read: %2.").arg(path, file.errorString());
  const QByteArray bytes = file.read(kContactsFileLimit + 1);
  if (bytes.size() > kContactsFileLimit)
    return QCoreApplication::translate("ContactsFile", "%1 is too large for a file of contacts.").arg(path);
  ContactsFile contacts;
  if (bytes.left(4096).toUpper().contains("BEGIN:VCARD")) {
    contacts.vcards = bytes;
  } else {
    contacts.isCsv = true;
    contacts.csv = readCsv(bytes);
    if (contacts.csv.headers.isEmpty())
      return QCoreApplication::translate("ContactsFile", "%1 holds no vCards and no CSV rows.").arg(path);
  }
  return contacts;
}

namespace {

// Reads the file's two halves side by side and hands every contact to
// `take` in file order, those of the first half as they are read. False
// when the file cannot be cut there or the cut fell inside a card: then
// `undo` has taken back what was handed over.
template <typename Take, typename Undo>
bool readInTwoHalves(const QByteArray &file, Take &take, const Undo &undo, std::vector<int> &brokenLines) {
  const qsizetype cut = vcardCutAfterMiddle(file);
  if (cut <= 0) return false;
  std::vector<ExchangeContact> second;
  std::vector<int> secondBroken;
  VCardRange secondRead;
  std::exception_ptr failure;
  std::thread reader;
  try {
    reader = std::thread([&] {
      try {
        secondRead = readVCardRange(
            QByteArrayView(file).sliced(cut), [&second](ExchangeContact &&c) { second.push_back(std::move(c)); },
            secondBroken);
      } catch (...) {
        failure = std::current_exception();
      }
    });
  } catch (const std::system_error &) {
    return false; // no thread to be had: read in one pass
  }
  std::vector<int> firstBroken;
  VCardRange firstRead;
  try {
    firstRead = readVCardRange(
        QByteArrayView(file).first(cut), [&take](ExchangeContact &&c) { take(c); }, firstBroken);
  } catch (...) {
    reader.join();
    throw;
  }
  reader.join();
  if (failure) std::rethrow_exception(failure);
  if (!firstRead.endsOutside) {
    undo();
    return false;
  }
  const std::size_t brokenBefore = brokenLines.size();
  for (ExchangeContact &c : second) {
    c.line += firstRead.lines;
    take(c);
  }
  brokenLines.insert(brokenLines.end(), firstBroken.begin(), firstBroken.end());
  for (const int line : secondBroken) brokenLines.push_back(line + firstRead.lines);
  noteFileWithoutCards(file, firstRead.taken + secondRead.taken, brokenLines, brokenBefore);
  return true;
}

} // namespace

FittedFile fitContactsFile(const ContactsFile &file, const std::vector<CsvRole> &csvRoles) {
  FittedFile fitted;
  // A repeat is what the import would skip as a duplicate: the same name
  // and number from the same place (or from no place).
  std::set<QString> kept;
  const auto keyOf = [](const FittedContact &c) {
    QString key = ansi::trimRight(c.record.main.name.view()) + QChar(0x1F) +
                  ansi::trimRight(c.record.main.number.view()) + QChar(0x1F);
    if (c.group && c.slot) key += QString::number(*c.group) + QLatin1Char('.') + QString::number(*c.slot);
    return key;
  };
  const auto take = [&](const ExchangeContact &contact) {
    if (int(fitted.contacts.size()) >= kGroupCount * kSlotsPerGroup) {
      FittedContact c{};
      fitContact(contact, c);
      if (kept.count(keyOf(c))) ++fitted.repeated;
      else ++fitted.leftOver;
      return;
    }
    // Fitted where it is kept, and let go again when it is a repeat.
    FittedContact &c = fitted.contacts.emplace_back();
    fitContact(contact, c);
    if (!kept.insert(keyOf(c)).second) {
      ++fitted.repeated;
      fitted.contacts.pop_back();
    }
  };
  // Room for what will be kept, made once: a record is some 10 KB, and a
  // vector grown by doubling would hold the old and the new room at once.
  const qsizetype most = kGroupCount * kSlotsPerGroup;
  if (file.isCsv) {
    const CsvContacts read = csvContacts(file.csv, csvRoles);
    fitted.contacts.reserve(std::min<std::size_t>(read.contacts.size(), most));
    for (const ExchangeContact &c : read.contacts) take(c);
    fitted.brokenLines = read.brokenLines;
  } else {
    const qsizetype cards = vcard::beginCount(file.vcards);
    fitted.contacts.reserve(std::size_t(std::clamp<qsizetype>(cards, 1, most)));
    // Up to twice what a data set holds, the second half of the file is
    // read on the other core while the first is read and fitted here; a
    // larger file is read a card at a time, so that it never costs more
    // than its bytes and a data set's worth of contacts.
    const auto undo = [&] {
      fitted.contacts.clear();
      fitted.repeated = fitted.leftOver = 0;
      kept.clear();
    };
    if (cards > 1 && cards <= 2 * most && readInTwoHalves(file.vcards, take, undo, fitted.brokenLines)) return fitted;
    readVCards(
        file.vcards, [&take](ExchangeContact &&c) { take(c); }, fitted.brokenLines);
  }
  return fitted;
}

namespace {

// "1 broken card" or "2,997 broken cards", in the user's way of writing numbers.
QString counted(qsizetype n, const char *one, const char *many) {
  return n == 1 ? QCoreApplication::translate("ContactsFile", one)
                : QCoreApplication::translate("ContactsFile", many).arg(QLocale().toString(qlonglong(n)));
}

} // namespace

QString importSummaryText(const ImportReport &report) {
  QString groups;
  if (report.groups.size() == 1)
    groups = QCoreApplication::translate("ContactsFile", " into group %1").arg(report.groups.front() + 1);
  else if (report.groups.size() > 1)
    groups = QCoreApplication::translate("ContactsFile", " into groups %1 to %2")
                 .arg(report.groups.front() + 1)
                 .arg(report.groups.back() + 1);
  QStringList parts;
  parts << counted(report.imported, QT_TRANSLATE_NOOP("ContactsFile", "1 contact imported"),
                   QT_TRANSLATE_NOOP("ContactsFile", "%1 contacts imported")) +
               groups;
  if (!report.keptBeside.isEmpty())
    parts << QCoreApplication::translate("ContactsFile", "kept beside them: %1")
                 .arg(report.keptBeside.join(QStringLiteral(", ")));
  QStringList notKept;
  if (report.duplicates > 0)
    notKept << counted(report.duplicates, QT_TRANSLATE_NOOP("ContactsFile", "1 duplicate"),
                       QT_TRANSLATE_NOOP("ContactsFile", "%1 duplicates"));
  if (!report.brokenLines.empty())
    notKept << counted(qsizetype(report.brokenLines.size()), QT_TRANSLATE_NOOP("ContactsFile", "1 broken card"),
                       QT_TRANSLATE_NOOP("ContactsFile", "%1 broken cards"));
  if (report.noRoom + report.leftOver > 0)
    notKept << counted(report.noRoom + report.leftOver, QT_TRANSLATE_NOOP("ContactsFile", "1 without room"),
                       QT_TRANSLATE_NOOP("ContactsFile", "%1 without room"));
  if (!report.notKept.isEmpty())
    notKept << counted(report.notKept.size(), QT_TRANSLATE_NOOP("ContactsFile", "fields of 1 contact"),
                       QT_TRANSLATE_NOOP("ContactsFile", "fields of %1 contacts"));
  if (!notKept.isEmpty())
    parts << QCoreApplication::translate("ContactsFile", "not kept: %1").arg(notKept.join(QStringLiteral(", ")));
  if (report.cancelled) parts << QCoreApplication::translate("ContactsFile", "cancelled");
  return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString importReportText(const ImportReport &report) {
  QStringList lines;
  lines << QCoreApplication::translate("ContactsFile", "Imported: %1").arg(report.imported);
  if (report.cancelled)
    lines << QCoreApplication::translate("ContactsFile",
                                         "Cancelled: the contacts not listed as imported were not written.");
  lines << QCoreApplication::translate("ContactsFile", "Skipped as duplicates: %1").arg(report.duplicates);
  QStringList broken;
  for (const int line : report.brokenLines) broken << QString::number(line);
  lines << QCoreApplication::translate("ContactsFile", "Skipped as broken: %1").arg(report.brokenLines.size()) +
               (broken.isEmpty()
                    ? QString()
                    : QCoreApplication::translate("ContactsFile", " (line %1)").arg(broken.join(QStringLiteral(", "))));
  if (report.noRoom > 0)
    lines << QCoreApplication::translate("ContactsFile", "Not imported, no empty slot left: %1").arg(report.noRoom);
  if (report.leftOver > 0)
    lines
        << QCoreApplication::translate("ContactsFile", "Not read, more than a data set holds: %1").arg(report.leftOver);
  if (!report.unusedColumns.isEmpty())
    lines << QCoreApplication::translate("ContactsFile", "Columns not used: %1")
                 .arg(report.unusedColumns.join(QStringLiteral(", ")));
  lines << QCoreApplication::translate("ContactsFile", "Changed to fit: %1").arg(report.changed.size());
  for (const QString &changed : report.changed) lines << QStringLiteral("  ") + changed;
  if (!report.notKept.isEmpty()) {
    lines << QCoreApplication::translate("ContactsFile", "Fields not kept: %1").arg(report.notKept.size());
    for (const QString &notKept : report.notKept) lines << QStringLiteral("  ") + notKept;
  }
  return lines.join(QLatin1Char('\n'));
}
