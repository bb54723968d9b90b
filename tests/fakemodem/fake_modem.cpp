// A Hayes modem as far as the dialer can tell: a pseudo-terminal linked as
// COMn that records every byte it receives and answers each command line as
// told.
//
//   fake_modem FOLDER COM RECORDFILE ANSWER [vanish-on-dial]
//
// ANSWER: "OK" (a real modem), "ok" (lower case), "none" (never answers),
// "garbage" (floods the line from the first command on, never with "OK"),
// "chatty" (says 6 KB of noise before its "OK", more than a port holds) or
// "stuck" (never reads: the port's output is full from the start).
// vanish-on-dial: closes the pseudo-terminal and ends on the first dial
// command, like a modem pulled out in the middle of a dial.
// The program ends on SIGTERM or when standard input closes.

#include "pty_link.h"

#include <poll.h>
#include <string>

namespace {

void writeAll(int fd, const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) done += size_t(n);
    else if (errno != EINTR && errno != EAGAIN) return;
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: fake_modem FOLDER COM RECORDFILE OK|ok|none|garbage [vanish-on-dial]\n");
    return 2;
  }
  const std::string answer = argv[4];
  const bool vanish = argc > 5 && std::string(argv[5]) == "vanish-on-dial";
  LinkedPty pty = openLinkedPty(argv[1], std::atoi(argv[2]));
  // Keeping a slave descriptor of our own open stops the master reading EIO
  // between the dialer's opens.
  const int keepSlave = ::open(pty.slavePath.c_str(), O_RDWR | O_NOCTTY);
  const int record = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  if (keepSlave < 0 || record < 0) return 2;
  ::fcntl(pty.master, F_SETFL, O_NONBLOCK);
  announceReady(pty.slavePath);

  const bool stuck = answer == "stuck";
  if (stuck) {
    // Fill the line towards us until it takes no more; the kernel moves part
    // of it on a moment later, so top it up again once it takes more (or
    // after a while, when it does not).
    ::fcntl(keepSlave, F_SETFL, O_NONBLOCK);
    const std::string block(4096, 'x');
    for (int round = 0; round < 3; ++round) {
      while (::write(keepSlave, block.data(), block.size()) > 0) {
      }
      pollfd roomAgain{keepSlave, POLLOUT, 0};
      ::poll(&roomAgain, 1, 50);
    }
  }

  std::string line;
  bool flooding = false;
  unsigned seed = 12345;
  for (;;) {
    const short masterEvents = stuck ? 0 : short(POLLIN | (flooding ? POLLOUT : 0));
    pollfd fds[2] = {{pty.master, masterEvents, 0}, {0, POLLIN, 0}};
    if (::poll(fds, 2, 200) < 0 && errno != EINTR) return 1;
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char c;
      if (::read(0, &c, 1) <= 0) return 0;
    }
    if (fds[0].revents & POLLIN) {
      char buffer[256];
      const ssize_t n = ::read(pty.master, buffer, sizeof buffer);
      for (ssize_t i = 0; i < n; ++i) {
        ::write(record, &buffer[i], 1);
        if (buffer[i] != '\r') {
          line += buffer[i];
          continue;
        }
        const bool isCommand = line.find("AT") != std::string::npos;
        const bool isDial = line.find("ATDT") != std::string::npos;
        line.clear();
        if (!isCommand) continue;
        if (vanish && isDial) {
          ::close(keepSlave);
          ::close(pty.master);
          return 0;
        }
        if (answer == "OK" || answer == "ok") writeAll(pty.master, "\r\n" + answer + "\r\n");
        else if (answer == "chatty") writeAll(pty.master, std::string(6 * 1024, '.') + "\r\nOK\r\n");
        else if (answer == "garbage") flooding = true;
      }
    }
    if (flooding) {
      // Anything but the letters of "OK".
      char noise[512];
      for (char &c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
        if (c == 'O' || c == 'K') c = '?';
      }
      ::write(pty.master, noise, sizeof noise);
    }
  }
}
