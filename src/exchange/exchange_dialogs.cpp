/*
 * Runs an import or an export from the file dialog to the closing message. An import reads the
 * file and lets the user check the CSV columns. It asks for a group when none is given, fits the
 * contacts, then hands them to importContacts with a callback that drives a progress bar and can
 * cancel. The fitting's broken lines, repeats and left-overs are added to the report before the
 * report window opens. An export asks for a target, may refuse it, builds vCard 4 bytes and writes
 * them, and any failure ends in a warning box.
 */
#include "exchange/exchange_dialogs.h"

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/contacts_file.h"
#include "exchange/csv_columns_form.h"
#include "exchange/import_report_window.h"
#include "store/data_file.h"
#include "store/export_file.h"
#include "store/save_failure.h"
#include "ui/caption_clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

// QProgressDialog waits this long before it appears, so quicker imports never show it.
constexpr int kProgressAfterMs = 500;

// One modal box for every outcome: a warning when failed, else information, both with only OK.
void tell(QWidget *parent, const QString &text, bool failed) {
  QMessageBox box(failed ? QMessageBox::Warning : QMessageBox::Information, ProgramTitle, text, QMessageBox::Ok,
                  parent);
  box.setObjectName(QStringLiteral("ExchangeReport"));
  box.exec();
}

} // namespace

void importContactsInteractively(QWidget *parent, const QString &dataFolder, QString path, std::optional<int> group,
                                 const std::function<void()> &shown) {
  // An empty path is asked for here; cancelling the dialog leaves it empty and the next line ends
  // the import.
  if (path.isEmpty())
    path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("ExchangeDialogs", "%1 - Import contacts").arg(ProgramTitle),
        QDir::homePath(),
        QCoreApplication::translate("ExchangeDialogs", "Contacts (*.vcf *.vcard *.csv);;All files (*)"));
  if (path.isEmpty()) return;
  auto read = readContactsFile(path);
  // readContactsFile gives a variant: index 1 holds the message for a file that could not be read,
  // index 0 the file.
  if (read.index() == 1) return tell(parent, std::get<1>(read), true);
  const ContactsFile &file = std::get<0>(read);
  // A file that is not CSV keeps the roles from the read; a CSV file's roles are replaced by the
  // user's choice in the column form, and cancelling the form ends the import.
  std::vector<CsvRole> roles = file.csv.roles;
  if (file.isCsv) {
    CsvColumnsForm columns(file.csv, parent);
    if (columns.exec() != QDialog::Accepted) return;
    roles = columns.roles();
  }
  if (!group) {
    bool ok = false;
    // The user picks from groups 1 to 100 while the stored group is zero-based, so picking 3 gives
    // group 2.
    const int shownNumber = QInputDialog::getInt(
        parent, ProgramTitle,
        QCoreApplication::translate("ExchangeDialogs", "Put the contacts into the empty places of group:"), 1, 1, 100,
        1, &ok);
    if (!ok) return;
    group = shownNumber - 1;
  }
  // Fitting is done before the progress dialog exists, so the bar and its Cancel cover only
  // importContacts.
  const FittedFile fitted = fitContactsFile(file, roles);

  QProgressDialog progress(QCoreApplication::translate("ExchangeDialogs", "Importing contacts…"),
                           QCoreApplication::translate("ExchangeDialogs", "Cancel"), 0, int(fitted.contacts.size()),
                           parent);
  progress.setObjectName(QStringLiteral("ImportProgress"));
  progress.setWindowTitle(ProgramTitle);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressAfterMs);
  ImportReport report;
  try {
    // The maximum is set anew on each call from the total importContacts reports, and events are
    // pumped so Cancel can be clicked; the return value says whether to go on.
    report = importContacts(dataFolder, fitted.contacts, group, [&progress](int done, int total) {
      progress.setMaximum(total);
      progress.setValue(done);
      QApplication::processEvents();
      return !progress.wasCanceled();
    });
  } catch (const DataFileError &e) {
    // On a store failure the bar is closed and `shown` is still called before the warning.
    progress.reset();
    if (shown) shown();
    return tell(parent, saveFailureReason(e), true);
  }
  progress.reset();
  // The fitting's findings join the report: its broken lines replace the report's, and repeats
  // within the file add to the duplicates.
  report.brokenLines = fitted.brokenLines;
  report.duplicates += fitted.repeated;
  report.leftOver = fitted.leftOver;
  if (shown) shown();
  // The report text is one string, split into one list row per line.
  ImportReportWindow window(importSummaryText(report), importReportText(report).split(QLatin1Char('\n')), parent);
  window.exec();
}

void exportContactsInteractively(QWidget *parent, const QString &dataFolder, const std::vector<int> &groups) {
  const QString path = QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("ExchangeDialogs", "%1 - Export contacts").arg(ProgramTitle),
      QDir::homePath() + QStringLiteral("/contacts.vcf"),
      QCoreApplication::translate("ExchangeDialogs", "vCard files (*.vcf)"));
  if (path.isEmpty()) return;
  // A non-empty refusal is the message to show, and the store is not read for a refused target.
  if (const QString refused = exportTargetRefusal(path); !refused.isEmpty()) return tell(parent, refused, true);
  ExportResult result;
  try {
    result = exportContacts(dataFolder, groups, VCardVersion::V4);
  } catch (const DataFileError &e) {
    return tell(parent, dataFileProblemText(e), true);
  }
  if (const QString failed = writeExportFile(path, result.bytes); !failed.isEmpty()) return tell(parent, failed, true);
  // The count shown is result.contacts.
  tell(parent, QCoreApplication::translate("ExchangeDialogs", "Exported: %1").arg(result.contacts), false);
}
