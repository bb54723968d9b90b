// lnch2: opens the link the program left in lnch.dat among its run-time
// files. It takes no arguments; the program starts it and does not wait.

#include "allowed_link.h"
#include "hand_over_file.h"

#include "dialing/links.h"
#include "store/ansi_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int refuse(const QString &why) {
  std::fprintf(stderr, "lnch2: %s\n", qPrintable(why));
  return 2;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  // The launcher creates nothing, not even the run-time folder.
  const QString path = launchFilePath(false);
  if (path.isEmpty()) return refuse(QStringLiteral("no link to open"));
  const HandOver handOver = readHandOverFile(path);
  if (!handOver.refusal.isEmpty()) return refuse(handOver.refusal);
  const QString link = ansi::decode(handOver.bytes);
  if (const auto why = refusalReason(link)) return refuse(*why);

  // The link is one argument of xdg-open, never part of a shell line.
  const QByteArray arg = link.toUtf8();
  char program[] = "xdg-open";
  char *const args[] = {program, const_cast<char *>(arg.constData()), nullptr};
  ::execvp(program, args);
  std::fprintf(stderr, "lnch2: cannot start xdg-open: %s\n", std::strerror(errno));
  return 127;
}
