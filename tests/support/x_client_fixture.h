#pragma once
// A test that is itself a client of a private X display with a window
// manager: each test starts the display and makes its QApplication there.

#include "support/x_session.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

class XClientFixture : public ::testing::Test {
protected:
  void SetUp() override {
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    app = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app.reset(); }

  e2e::XSession x;
  int argc = 1;
  char programName[16] = "x_client_test";
  char *argv[2] = {programName, nullptr};
  std::unique_ptr<QApplication> app;
};
