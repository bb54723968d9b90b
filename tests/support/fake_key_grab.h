#pragma once
// A desktop's keyboard for tests: keys other programs hold, the keys we
// took, and presses typed back into it.

#include "platform/x11/key_grab.h"

#include <set>
#include <vector>

class FakeKeyGrab : public platform::KeyGrab {
public:
  std::set<int> heldElsewhere; // keys another program took first
  std::set<int> grabbed;
  std::vector<int> pressed;

  bool grab(int n) override {
    if (heldElsewhere.count(n)) return false;
    grabbed.insert(n);
    return true;
  }
  void release(int n) override { grabbed.erase(n); }
  void press(int n) override {
    pressed.push_back(n);
    if (grabbed.count(n)) type(n);
  }
  // The user presses and releases F`n`: it reaches us only when taken.
  bool type(int n) {
    if (!grabbed.count(n)) return false;
    report(true);
    report(false);
    return true;
  }
};
