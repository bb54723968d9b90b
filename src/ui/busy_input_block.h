#pragma once
// While the program waits in the middle of an operation (a dial), its
// windows go on repainting and its timers go on running, but the user's
// mouse and keys reach none of them: input that arrives meanwhile is
// dropped, not kept for afterwards, and the busy pointer shows. Closing a
// window through the window manager is not input and still works.

class QWidget;

class BusyInputBlock {
public:
  // Blocks may nest; input comes back when the outermost one ends.
  BusyInputBlock();
  ~BusyInputBlock();
  BusyInputBlock(const BusyInputBlock &) = delete;
  BusyInputBlock &operator=(const BusyInputBlock &) = delete;

  static bool active();
};

// The one window a dial lets the user reach while the rest of the program
// takes no input: its own, whose button ends the dial. For as long as this
// lives, input to `window` and its children gets through, and the pointer
// says the program is busy but can be clicked.
class BusyInputOpening {
public:
  explicit BusyInputOpening(QWidget *window);
  ~BusyInputOpening();
  BusyInputOpening(const BusyInputOpening &) = delete;
  BusyInputOpening &operator=(const BusyInputOpening &) = delete;

private:
  QWidget *previous_;
};
