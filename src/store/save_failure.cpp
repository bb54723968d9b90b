#include "store/save_failure.h"

#include <cerrno>
#include <cstring>

bool isDiskFull(const DataFileError &error) {
  return error.error == ENOSPC || error.error == EDQUOT || error.error == EFBIG;
}

QString saveFailureMessage(const DataFileError &error, const QString &whatWasKept) {
  QString reason;
  if (isDiskFull(error))
    reason = QStringLiteral("The disk is full.");
  else if (error.error == ELOOP)
    reason = QStringLiteral("%1 is a link, which the program does not follow.").arg(error.path);
  else
    reason = QStringLiteral("%1 could not be written: %2.")
                 .arg(error.path, QString::fromLocal8Bit(std::strerror(error.error)));
  return reason + QStringLiteral("\n\n") + whatWasKept;
}
