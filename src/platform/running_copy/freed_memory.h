#pragma once
// The program stays resident for days. A pass over the whole data set (a
// global change keeps every file it replaces in memory until the last is
// written) frees its memory in pieces that the allocator keeps for itself;
// once such a pass is over they are handed back to the system.

namespace platform {

// Gives the heap's free pages back to the system (a few milliseconds).
void releaseFreedMemory();

// Calls releaseFreedMemory when it goes out of scope: declared first in a
// pass, it runs after everything else the pass held is gone, on every road
// out.
struct ReleaseFreedMemoryAtEnd {
  ReleaseFreedMemoryAtEnd() = default;
  ReleaseFreedMemoryAtEnd(const ReleaseFreedMemoryAtEnd &) = delete;
  ReleaseFreedMemoryAtEnd &operator=(const ReleaseFreedMemoryAtEnd &) = delete;
  ~ReleaseFreedMemoryAtEnd() { releaseFreedMemory(); }
};

} // namespace platform
