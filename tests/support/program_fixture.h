#pragma once
// An end-to-end test of the real program: a private display of its own and
// a program folder and home of its own, and the way a test brings the main
// window up.

#include "support/x_session.h"

#include <gtest/gtest.h>

namespace e2e {

class ProgramFixture : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QString window; // the main window, once a test has brought it up

  QString folder() const { return program.privateDataFolder(); }

  // A later run starts hidden in the tray; a second start brings it up,
  // ready for the pointer and the keys. Sets `window`; call it under
  // ASSERT_NO_FATAL_FAILURE.
  void startHiddenThenShow() {
    program.start();
    ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
    ASSERT_TRUE(program.start()->waitForFinished(10000)) << "the second start did not end";
    ASSERT_TRUE(x.ready(window)) << "the main window did not come up with the focus";
  }
};

} // namespace e2e
