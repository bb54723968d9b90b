#include "store/save_failure.h"

#include "store/data_set_lock.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

bool isDiskFull(const DataFileError &error) {
  return error.error == ENOSPC || error.error == EDQUOT || error.error == EFBIG;
}

namespace {

// The holder of the data set's lock kept it past the patience: another copy
// of the program, or any other program that took the lock.
QString dataSetBusyText(const DataFileError &error) {
  const QString holder = dataSetLockHolder(error.path);
  return holder.isEmpty()
             ? QCoreApplication::translate("SaveFailure", "Another copy of the program, or another user's program, is "
                                                          "working on the contacts just now. Try again in a moment.")
             : QCoreApplication::translate("SaveFailure", "Another copy of the program, or another program of %1's, "
                                                          "is working on the contacts just now. Try again in a moment.")
                   .arg(holder);
}

} // namespace

QString dataFileProblemText(const DataFileError &error) {
  if (isDataSetBusy(error.error, error.path)) return dataSetBusyText(error);
  if (isDiskFull(error)) return QCoreApplication::translate("SaveFailure", "The disk is full.");
  switch (error.error) {
  case ELOOP:
    return QCoreApplication::translate("SaveFailure", "%1 is a link, which the program does not follow.")
        .arg(error.path);
  case EISDIR:
    return QCoreApplication::translate("SaveFailure", "%1 is a folder, where the program keeps a file.")
        .arg(error.path);
  case EINVAL: // how a record file's open refuses a pipe, a device or a socket
    return QCoreApplication::translate("SaveFailure",
                                       "%1 is not a plain file, which the program does not read or write.")
        .arg(error.path);
  case EOVERFLOW: // how a reader refuses a file far longer than the program makes it
    return QCoreApplication::translate("SaveFailure", "%1 is larger than the program ever makes it, and was not read.")
        .arg(error.path);
  default: return QStringLiteral("%1: %2.").arg(error.path, QString::fromLocal8Bit(std::strerror(error.error)));
  }
}

QString saveFailureReason(const DataFileError &error) {
  // A save names what it could not write, even where a folder or a pipe stands.
  if (isDiskFull(error) || error.error == ELOOP || error.error == EISDIR || error.error == EINVAL ||
      error.error == EOVERFLOW || isDataSetBusy(error.error, error.path))
    return dataFileProblemText(error);
  return QCoreApplication::translate("SaveFailure", "%1 could not be written: %2.")
      .arg(error.path, QString::fromLocal8Bit(std::strerror(error.error)));
}

QString saveFailureMessage(const DataFileError &error, const QString &whatWasKept) {
  return saveFailureReason(error) + QStringLiteral("\n\n") + whatWasKept;
}
