/*
 * Tests the About window: its title, modality, link label and Close button, and what a mouse
 * release does. Releasing any button over the link hands the upgrades page to the launcher, which
 * passes it to the fixture's recording xdg-open, and accepts the dialog. A release outside the
 * link writes nothing and leaves the form open.
 */
#include "launcher_fixture.h"

#include "dialing/links.h"
#include "mainwindow/about_form.h"
#include "ui/caption_clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using AboutFormTest = LauncherFixture;

TEST_F(AboutFormTest, ShowsTitleAndLinkLabel) {
  AboutForm form(session);
  EXPECT_EQ(form.windowTitle(), ProgramTitle);
  EXPECT_TRUE(form.isModal());
  auto *link = form.findChild<QLabel *>(QStringLiteral("URLLink"));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->text(), QStringLiteral("Upgrades Link"));
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  ASSERT_TRUE(form.findChild<QPushButton *>(QStringLiteral("CloseBtn")));
  EXPECT_EQ(form.closeButton()->text(), QStringLiteral("Close"));
}

// Any mouse button released over the link opens the upgrades page through the
// real launcher and closes the window.
TEST_F(AboutFormTest, ReleaseOverLinkOpensUpgradesPageAndCloses) {
  // Without a launcher copied into the program folder, the session keeps the fixture's
  // launcher-less folder and nothing could ever be opened.
  const QString program = path(QStringLiteral("prog"));
  installLauncher(program);
  session.folders = foldersFor(program);

  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button);
    // Clears the previous button's record, so waitForOpened sees only this round's result.
    forgetOpened();
    AboutForm form(session);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mousePress(form.urlLink(), button);
    QTest::mouseRelease(form.urlLink(), button);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(waitForOpened(), QStringList{QStringLiteral("https://") + kMakerHost + QStringLiteral("/upgrades.htm")});
  }
}

TEST_F(AboutFormTest, ReleaseOutsideLinkOpensNothing) {
  AboutForm form(session);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mousePress(form.urlLink(), Qt::LeftButton);
  // The release lands at (-5, -5) in the label's coordinates, outside it, so no lnch.dat may
  // appear.
  QTest::mouseRelease(form.urlLink(), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(launchFileBytes());
}

TEST_F(AboutFormTest, CloseButtonClosesOnAnyButton) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    AboutForm form(session);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.closeButton(), button);
    EXPECT_FALSE(form.isVisible());
  }
}

} // namespace
