// lnch2: opens the link the program left in lnch.dat in the private data
// folder. It takes no arguments; the program starts it and does not wait.

#include "allowed_link.h"
#include "hand_over_file.h"

#include "dialing/links.h"
#include "platform/user_info.h"
#include "store/ansi_text.h"
#include "store/folders.h"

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
  // Only the private data folder is needed; the launcher creates nothing.
  Folders folders;
  folders.program = withTrailingSlash(QCoreApplication::applicationDirPath());
  folders.privateData = PrivateDataFolder(folders.program, platform::loginName(), false);
  const HandOver handOver = readHandOverFile(LaunchFilePath(folders));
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
