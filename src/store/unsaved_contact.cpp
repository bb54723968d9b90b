/*
 * Keeps what the contact editor held as UTF-8 text in one fixed file of the private folder,
 * written by an atomic replace, or printed to stderr when that write throws. dropUnsavedContact
 * removes that file once the save has gone through. takeUnsavedContact reads the file at start and
 * renames it with a timestamp, so the next start no longer finds it under the fixed name.
 */
#include "store/unsaved_contact.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

QString unsavedContactPath(const QString &privateFolder) {
  return privateFolder + QStringLiteral("Unsaved contact.txt");
}

QString unsavedContactText(const UnsavedContact &c) {
  QString entries;
  // With no additional entries the block is left empty, so "Notes:" follows the email line
  // directly.
  if (!c.entries.isEmpty())
    entries = QStringLiteral("Other entries (name; number; email):\n") + c.entries.join(QLatin1Char('\n')) +
              QLatin1Char('\n');
  return QStringLiteral("Name: %1\nPhone Number: %2\nEmail: %3\n%4Notes:\n%5\n")
      .arg(c.name, c.number, c.email, entries, c.notes);
}

bool keepUnsavedContact(const QString &privateFolder, const UnsavedContact &contact) {
  const QByteArray text = unsavedContactText(contact).toUtf8();
  try {
    replaceFileAtomically(unsavedContactPath(privateFolder), text, FileSharing::Private);
    return true;
  } catch (const DataFileError &) {
    // The text is printed whole, so what was typed is not lost even though false is returned.
    std::fprintf(stderr, "Telvarin: a contact could not be saved; what was typed follows.\n%s", text.constData());
    std::fflush(stderr);
    return false;
  }
}

void dropUnsavedContact(const QString &privateFolder) { QFile::remove(unsavedContactPath(privateFolder)); }

std::optional<KeptContact> takeUnsavedContact(const QString &privateFolder) {
  const QString path = unsavedContactPath(privateFolder);
  std::optional<QByteArray> bytes;
  try {
    bytes = readDataFileIfPresent(path);
  } catch (const DataFileError &) {
    // When the file is absent, readDataFileIfPresent gives nothing and the function returns
    // nullopt at the next check.
    return std::nullopt; // a link or a device there is nothing of ours
  }
  if (!bytes) return std::nullopt;
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString kept = privateFolder + QStringLiteral("Unsaved contact %1.txt").arg(stamp);
  // Offered once: if it cannot be renamed it is still offered, and again next time.
  const QString where = QFile::rename(path, kept) ? kept : path;
  return KeptContact{QString::fromUtf8(*bytes), where};
}
