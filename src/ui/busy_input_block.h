#pragma once
// While the program waits in the middle of an operation (a dial), its
// windows go on repainting and its timers go on running, but the user's
// mouse and keys reach none of them: input that arrives meanwhile is
// dropped, not kept for afterwards, and the busy pointer shows. Closing a
// window through the window manager is not input and still works.

class BusyInputBlock {
public:
  // Blocks may nest; input comes back when the outermost one ends.
  BusyInputBlock();
  ~BusyInputBlock();
  BusyInputBlock(const BusyInputBlock &) = delete;
  BusyInputBlock &operator=(const BusyInputBlock &) = delete;

  static bool active();
};
