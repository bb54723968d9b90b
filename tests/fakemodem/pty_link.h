#pragma once
// A pseudo-terminal standing in for a serial device, linked as ports/comN
// into a private data folder so that the program finds it as COMn.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

struct LinkedPty {
  int master = -1;
  std::string slavePath;
};

inline LinkedPty openLinkedPty(const std::string &privateDataFolder, int comNumber) {
  LinkedPty pty;
  pty.master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (pty.master < 0 || ::grantpt(pty.master) != 0 || ::unlockpt(pty.master) != 0) {
    std::perror("posix_openpt");
    std::exit(2);
  }
  pty.slavePath = ::ptsname(pty.master);
  const std::string ports = privateDataFolder + "/ports";
  ::mkdir(ports.c_str(), 0755);
  const std::string link = ports + "/com" + std::to_string(comNumber);
  ::unlink(link.c_str());
  if (::symlink(pty.slavePath.c_str(), link.c_str()) != 0) {
    std::perror("symlink");
    std::exit(2);
  }
  return pty;
}

// Tells the test the helper is set up: one line on standard output.
inline void announceReady(const std::string &slavePath) {
  std::printf("ready %s\n", slavePath.c_str());
  std::fflush(stdout);
}
