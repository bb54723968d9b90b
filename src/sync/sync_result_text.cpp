/*
 * Builds the one-sentence summary of a pass from its report. What arrived and what went up are
 * always named, even as nothing. Deletions are named for each side that had any, or once as
 * nothing deleted.
 */
#include "sync/sync_result_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// English has no plural table of its own here: one is its own sentence.
QString counted(const char *one, const char *many, int n) {
  // For exactly one, the singular source text is translated as it stands. Otherwise the plural is
  // translated with n, so that %Ln gets the locale's number format and the language's plural form.
  return n == 1 ? QCoreApplication::translate("SyncResult", one)
                : QCoreApplication::translate("SyncResult", many, nullptr, n);
}

} // namespace

QString syncResultText(const SyncReport &report) {
  QStringList parts;
  parts << (report.downloaded > 0
                ? counted(QT_TRANSLATE_NOOP("SyncResult", "1 contact arrived"),
                          QT_TRANSLATE_N_NOOP("SyncResult", "%Ln contacts arrived"), report.downloaded)
                : QCoreApplication::translate("SyncResult", "nothing arrived"));
  parts << (report.uploaded > 0
                ? counted(QT_TRANSLATE_NOOP("SyncResult", "1 changed here went up"),
                          QT_TRANSLATE_N_NOOP("SyncResult", "%Ln changed here went up"), report.uploaded)
                : QCoreApplication::translate("SyncResult", "nothing went up"));
  if (report.deletedHere > 0)
    parts << counted(QT_TRANSLATE_NOOP("SyncResult", "1 deleted here"),
                     QT_TRANSLATE_N_NOOP("SyncResult", "%Ln deleted here"), report.deletedHere);
  if (report.deletedThere > 0)
    parts << counted(QT_TRANSLATE_NOOP("SyncResult", "1 deleted on the server"),
                     QT_TRANSLATE_N_NOOP("SyncResult", "%Ln deleted on the server"), report.deletedThere);
  if (report.deletedHere == 0 && report.deletedThere == 0)
    parts << QCoreApplication::translate("SyncResult", "nothing deleted");
  // There are always at least two parts, so text is never empty and text[0] exists. Only that
  // first letter is raised, so "nothing arrived, …" begins with a capital.
  QString text = parts.join(QStringLiteral(", ")) + QLatin1Char('.');
  text[0] = text[0].toUpper();
  return text;
}
