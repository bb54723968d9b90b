#pragma once
// The modal window open over the main window (the contact editor), if any.
// What ends the program (the tray menu's Close, a logout, a twin found)
// asks it to close, which saves, or, when the end cannot wait for the user,
// to keep its unsaved text aside.

#include <functional>

class ModalRegistry {
public:
  struct Window {
    std::function<void()> close;  // closes as the window's own Save and Exit does
    std::function<void()> rescue; // keeps what it cannot save in the recovery file
  };

  void opened(Window window);
  void closed();

  bool isOpen() const { return open_; }
  bool canClose() const { return bool(window_.close); }
  bool canRescue() const { return bool(window_.rescue); }

  // Asks the open window to close; true when none is open afterwards.
  bool close();
  // Has the open window keep its unsaved text; false when none could.
  bool rescue();

  // The program is ending without its user (a logout, a shutdown): the
  // window asks nothing and shows no message while it closes.
  void setUnattended() { unattended_ = true; }
  bool unattended() const { return unattended_; }

private:
  bool open_ = false;
  bool unattended_ = false;
  Window window_;
};
