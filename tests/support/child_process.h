#pragma once
// Running a piece of a save in a child process, so that a test can kill it
// at a chosen instant (the child raises SIGKILL on itself from a step hook)
// or give it limits of its own, and then look at what it left on disk.

#include <functional>
#include <optional>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

struct ChildEnd {
  bool killed = false; // ended by SIGKILL
  int exitCode = -1;   // when it ended by itself
};

// Starts `body` in a forked child that runs beside the test, which collects
// it with waitForChild. The child ends with `body`'s result as exit code; an
// exception ends it with 99.
inline pid_t startChild(const std::function<int()> &body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  return pid;
}

inline ChildEnd waitForChild(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  ChildEnd end;
  end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  return end;
}

// Runs `body` in a forked child and waits for its end.
inline ChildEnd runInChild(const std::function<int()> &body) { return waitForChild(startChild(body)); }

// The same for a piece that must never wait: a child still busy after
// `seconds` (held on a FIFO, say) is ended by SIGALRM and has no exit code.
inline ChildEnd runInChildWithin(unsigned seconds, const std::function<int()> &body) {
  return runInChild([&] {
    ::alarm(seconds);
    return body();
  });
}

// The child's way to stand for a kill -9 at this instant.
[[noreturn]] inline void killSelfNow() {
  ::raise(SIGKILL);
  ::_exit(98);
}

// The id of a process that has ended (and been reaped): no process runs
// under it for the moment.
inline pid_t endedProcessId() {
  const pid_t pid = startChild([] { return 0; });
  waitForChild(pid);
  return pid;
}

// A one-way signal between two processes: one says "now", the other waits
// for it. Made before the fork so that both ends are shared.
class Gate {
public:
  Gate() {
    if (::pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Gate() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  void open() const {
    const char byte = 1;
    (void)!::write(ends_[1], &byte, 1);
  }
  void waitOpen() const {
    char byte = 0;
    (void)!::read(ends_[0], &byte, 1);
  }

private:
  int ends_[2];
};
