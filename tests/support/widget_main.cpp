// gtest main for widget tests on Qt's offscreen platform.
#include "platform/twips.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Twips::setPerPixel(15.0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
