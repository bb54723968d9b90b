#pragma once
// Starts of the program one at a time: a start holds this lock from the
// moment it looks for a running copy until its own window is on the display
// and it listens for numbers, so two copies started at once never both take
// the role of the running copy.

#include <QString>

#include <chrono>

namespace platform {

class StartLock {
public:
  // Waits up to `patience` for the lock in the file `path`; a start that
  // cannot get it in that time (another start hangs) goes on without it.
  StartLock(const QString &path, std::chrono::milliseconds patience);
  ~StartLock();
  StartLock(const StartLock &) = delete;
  StartLock &operator=(const StartLock &) = delete;

  bool held() const { return fd_ >= 0; }
  void release();

private:
  int fd_ = -1;
};

} // namespace platform
