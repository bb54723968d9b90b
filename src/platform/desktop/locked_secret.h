#pragma once
// A secret held for the length of the run (a password read once from the
// desktop's secret store) in memory of its own that is locked against
// swapping and left out of core dumps, and wiped when it is let go, when
// another takes its place and when the program ends.

#include <QString>

#include <cstddef>
#include <optional>

namespace platform {

class LockedSecret {
public:
  LockedSecret();
  ~LockedSecret();
  LockedSecret(const LockedSecret &) = delete;
  LockedSecret &operator=(const LockedSecret &) = delete;

  // Holds `text` in place of what was held. False, and nothing held, when
  // the memory cannot be locked (the user's locked-memory limit) or the
  // text does not fit in it: the caller then reads the secret each time.
  bool keep(const QString &text);
  // What is held, or nothing.
  std::optional<QString> text() const;
  // Overwrites what is held and lets the memory go.
  void wipe();

private:
  char *page_ = nullptr;
  std::size_t size_ = 0;
  std::size_t length_ = 0;
};

// Wipes every secret the program holds: called as it ends, where no
// destructor runs.
void wipeLockedSecrets();

} // namespace platform
