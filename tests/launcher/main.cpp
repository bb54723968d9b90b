// The About window tests need one QApplication that outlives every test.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
  // Listing the tests at build time happens without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
