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
  // Waits up to `patience` for the lock in the file `path`. When the file
  // cannot be opened the start goes on without the lock; when another start
  // still holds it after that time, heldElsewhere() tells.
  StartLock(const QString &path, std::chrono::milliseconds patience);
  ~StartLock();
  StartLock(const StartLock &) = delete;
  StartLock &operator=(const StartLock &) = delete;

  bool held() const { return fd_ >= 0; }
  // Another start, still running, kept the lock for the whole patience.
  bool heldElsewhere() const { return heldElsewhere_; }
  void release();

private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

} // namespace platform
