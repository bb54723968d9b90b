// A message box with a short text keeps room for its whole title beside the
// buttons a window manager puts in the title bar.

#include "ui/caption_clock.h"
#include "ui/message_box_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

TEST(MessageBoxTitle, AShortMessageLeavesRoomForTheTitleAndTheTitleBarsButtons) {
  messageboxtitle::install(*qApp);
  const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(ProgramTitle);
  for (const char *text : {"OK.", "Saved."}) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, QString::fromLatin1(text), QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_GE(box.width(), title + messageboxtitle::kTitleBarRoom) << text;
    box.close();
  }
}
