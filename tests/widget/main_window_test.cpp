// The main window coming back: from the tray, and while a modal window is open.

#include "support/main_window_fixture.h"

#include <QDialog>
#include <QTimer>

using RestoreWindow = MainWindowFixture;

TEST_F(RestoreWindow, AHiddenWindowComesBackInNormalState) {
  open();
  edit->hide();
  edit->restoreAndActivate();
  EXPECT_TRUE(edit->isVisible());
  EXPECT_FALSE(edit->windowState() & Qt::WindowMinimized);
}

TEST_F(RestoreWindow, AnOpenModalWindowComesForwardInsteadOfTheHiddenMainWindow) {
  open();
  edit->hide(); // as while the contact editor is open
  QDialog editor;
  bool mainShown = true;
  QTimer::singleShot(0, [&] {
    edit->restoreAndActivate();
    mainShown = edit->isVisible();
    editor.accept();
  });
  editor.exec();
  EXPECT_FALSE(mainShown);
}
