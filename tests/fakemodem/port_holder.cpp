// Holds a port the way another serial program would, so that the dialer must
// find it in use: a pseudo-terminal linked as COMn, held by one method.
//
//   port_holder FOLDER COM flock|exclusive|uucp [LOCKFOLDER]
//
// uucp writes LCK..pts.N with this process's id into LOCKFOLDER (and keeps
// the port itself unlocked). The program ends on SIGTERM or when standard
// input closes, removing its lock file.

#include "pty_link.h"

#include <csignal>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: port_holder FOLDER COM flock|exclusive|uucp [LOCKFOLDER]\n");
    return 2;
  }
  const std::string how = argv[3];
  LinkedPty pty = openLinkedPty(argv[1], std::atoi(argv[2]));
  const int slave = ::open(pty.slavePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (slave < 0) return 2;
  std::string lockFile;
  if (how == "flock") {
    if (::flock(slave, LOCK_EX | LOCK_NB) != 0) return 2;
  } else if (how == "exclusive") {
    if (::ioctl(slave, TIOCEXCL) != 0) return 2;
  } else if (how == "uucp" && argc > 4) {
    std::string name = pty.slavePath.substr(5); // below /dev/
    for (char &c : name)
      if (c == '/') c = '.';
    lockFile = std::string(argv[4]) + "/LCK.." + name;
    FILE *f = std::fopen(lockFile.c_str(), "w");
    if (!f) return 2;
    std::fprintf(f, "%10ld\n", long(::getpid()));
    std::fclose(f);
  } else {
    return 2;
  }
  announceReady(pty.slavePath);
  char c;
  while (::read(0, &c, 1) > 0) {
  }
  if (!lockFile.empty()) ::unlink(lockFile.c_str());
  ::ioctl(slave, TIOCNXCL);
  return 0;
}
