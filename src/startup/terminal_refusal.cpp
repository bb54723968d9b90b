#include "startup/terminal_refusal.h"

#include "startup/command_line.h"
#include "store/data_file.h"

#include <cstdio>
#include <cstring>

int refuseOnTerminal(const QString &why) {
  std::fprintf(stderr, "telvarin: %s\n", qPrintable(why));
  return kExitRefused;
}

int refuseOnTerminal(const DataFileError &error) {
  return refuseOnTerminal(
      QStringLiteral("%1: %2").arg(error.path, QString::fromLocal8Bit(std::strerror(error.error))));
}
