/*
 * Turns SIGTERM and SIGHUP into a call of onEnd_ from the event loop. The handler writes one byte
 * into a socket pair, and a notifier on the other end wakes the loop, which drains the bytes and
 * calls onEnd_.
 */
#include "platform/running_copy/end_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// These ends sit at file scope because the signal handler can reach nothing else, which is why
// only one instance may exist at a time.
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work here: one byte to the event loop.
void noteSignal(int) {
  const char b = 1;
  (void)!::write(pipeEnds[1], &b, 1);
}

} // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  // If the pair cannot be made, no handler is installed and both signals keep their default
  // action.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char b[16];
    // All waiting bytes are read at once, so several signals before the loop wakes lead to a
    // single call.
    while (::read(pipeEnds[0], b, sizeof b) > 0) {
    }
    if (onEnd_) onEnd_();
  });
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

EndSignals::~EndSignals() {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGHUP, SIG_DFL);
  delete notifier_;
  for (int &fd : pipeEnds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

} // namespace platform
