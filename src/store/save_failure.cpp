#include "store/save_failure.h"

#include <cerrno>
#include <cstring>

bool isDiskFull(const DataFileError &error) {
  return error.error == ENOSPC || error.error == EDQUOT || error.error == EFBIG;
}

namespace {

// The errors a record file's open gives for what stands in its place: the
// program opens them without following links and refuses all but plain
// files (a pipe, a device or a socket as EINVAL).
bool isNoPlainFile(int error) { return error == ELOOP || error == EISDIR || error == EINVAL; }

} // namespace

QString dataFileProblemText(const DataFileError &error) {
  if (isDiskFull(error)) return QStringLiteral("The disk is full.");
  switch (error.error) {
  case ELOOP:
    return QStringLiteral("%1 is a link, which the program does not follow.").arg(error.path);
  case EISDIR:
    return QStringLiteral("%1 is a folder, where the program keeps a file.").arg(error.path);
  case EINVAL:
    return QStringLiteral("%1 is not a plain file, which the program does not read or write.").arg(error.path);
  default:
    return QStringLiteral("%1: %2.").arg(error.path, QString::fromLocal8Bit(std::strerror(error.error)));
  }
}

QString saveFailureMessage(const DataFileError &error, const QString &whatWasKept) {
  const QString reason = isDiskFull(error) || isNoPlainFile(error.error)
                             ? dataFileProblemText(error)
                             : QStringLiteral("%1 could not be written: %2.")
                                   .arg(error.path, QString::fromLocal8Bit(std::strerror(error.error)));
  return reason + QStringLiteral("\n\n") + whatWasKept;
}
