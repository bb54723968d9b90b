/*
 * Turns a pass's progress into one translated line for the user, with both counts written in the
 * user's number format.
 */
#include "sync/sync_progress.h"

#include <QCoreApplication>
#include <QLocale>

QString syncProgressText(const SyncProgress &progress) {
  const QLocale locale;
  const QString done = locale.toString(progress.done);
  const QString total = locale.toString(progress.total);
  switch (progress.stage) {
  case SyncProgress::Stage::Receiving:
    return QCoreApplication::translate("SyncProgress", "Receiving cards: %1 of %2").arg(done, total);
  case SyncProgress::Stage::Sending:
    return QCoreApplication::translate("SyncProgress", "Sending cards: %1 of %2").arg(done, total);
  case SyncProgress::Stage::Writing:
    return QCoreApplication::translate("SyncProgress", "Writing contacts here: %1 of %2").arg(done, total);
  }
  // Reached only when the stage holds none of the three named values; the line is then empty.
  return {};
}
