// gtest main for widget tests on Qt's offscreen platform.
#include "platform/desktop/twips.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Run-time files (the link hand-over) of these tests stay out of the user's.
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  Twips::setPerPixel(15.0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
