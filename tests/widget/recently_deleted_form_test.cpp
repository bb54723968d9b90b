// The "Recently deleted…" window over real kept steps: its rows, the search,
// the chosen row kept across a reading of the list, and what each button
// puts back and says.

#include "recovery/keeping.h"
#include "recovery/recently_deleted_form.h"
#include "recovery/snapshots.h"
#include "recovery/snapshots_page.h"
#include "recovery/undo_list.h"
#include "store/atomic_file.h"
#include "store/group_files.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gets its own temporary folder. Only group 0 is used, and the form reads it through the
// folder() callback.
class RecentlyDeleted : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString folder() const { return dir.path() + "/"; }
  // Counts calls of the form's restored callback, one for each restore the form reports.
  int restoredCalls = 0;
  std::unique_ptr<RecentlyDeletedForm> form;

  // Writes group 0 as kSlotsPerGroup blank records, so every slot exists and is empty before a
  // test puts anything in.
  void SetUp() override {
    recovery::forgetSteps();
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += blankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 0), blank);
  }
  void put(int slot, const QString &name, const QString &number) {
    ContactRecord r = blankContactRecord();
    r.main.name = ansi::padded(name);
    r.main.number = ansi::padded(number);
    writeContact(folder(), 0, slot, r);
  }
  // Keeps the listed slots of group 0 as one step with the given reason, then blanks those slots
  // as a deletion would. An ASSERT here returns only from this helper.
  void keep(std::vector<int> rows, recovery::KeptWhy why) {
    std::vector<recovery::SlotToKeep> places;
    for (int s : rows) places.push_back({0, s, std::nullopt});
    ASSERT_TRUE(recovery::keepContacts(folder(), why, places));
    for (int s : rows) writeContact(folder(), 0, s, blankContactRecord());
  }
  void openForm() {
    // The first lambda gives the form its folder on each call; the second counts restores.
    form = std::make_unique<RecentlyDeletedForm>([this] { return folder(); }, [this] { ++restoredCalls; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // Column 2 holds the name; rows are read in the order the list shows them.
  QStringList names() const {
    QStringList list;
    for (int i = 0; i < form->list()->topLevelItemCount(); ++i) list << form->list()->topLevelItem(i)->text(2);
    return list;
  }
  // Reads the slot back from disk, so checks see what a restore actually wrote.
  QString nameAt(int slot) const { return shownContactName(readContact(folder(), 0, slot)); }
};

} // namespace

TEST_F(RecentlyDeleted, ListsNewestFirstSearchesAndRestoresTheChosenRowOrItsWholeAction) {
  put(0, "Ada", "111");
  put(1, "Bob", "222");
  put(2, "Cy", "333");
  keep({0, 1}, recovery::KeptWhy::GroupCleared);
  QTest::qWait(5); // the steps' names sort by the millisecond
  keep({2}, recovery::KeptWhy::Trash);
  openForm();
  // Cy's step was kept last, so it comes first; Ada and Bob share one older step and keep their
  // slot order.
  EXPECT_EQ(names(), (QStringList{"Cy", "Ada", "Bob"}));
  EXPECT_EQ(form->list()->topLevelItem(0)->text(3), "333");
  EXPECT_EQ(form->list()->topLevelItem(1)->text(1), "Group 1") << "a group without a name";
  EXPECT_EQ(form->list()->topLevelItem(0)->text(4), "Deleted");

  form->searchText()->setText("222"); // Bob's whole number: two digits alone may be in the time column
  EXPECT_EQ(names(), QStringList{"Bob"});
  form->searchText()->clear();

  // Bob chosen, the list read again: Bob is still the one chosen.
  form->list()->setCurrentItem(form->list()->topLevelItem(2));
  put(0, "Taken", "999"); // Ada's row is taken meanwhile
  // The reload rereads the kept steps; the chosen row must be found again as Bob, not as whatever
  // now sits at that index.
  form->reload();
  ASSERT_TRUE(form->list()->currentItem());
  EXPECT_EQ(form->list()->currentItem()->text(2), "Bob");

  // Bob's slot 1 is still empty, so he goes back there. The message counts rows and groups from 1:
  // slot 1 is row 2 and group 0 is group 1.
  form->findChild<QPushButton *>("RestoreBtn")->click();
  EXPECT_EQ(nameAt(1), "Bob");
  EXPECT_EQ(form->result()->text().toStdString(), "\"Bob\" is back in row 2 of the unnamed group 1.");
  EXPECT_EQ(names(), (QStringList{"Cy", "Ada"}));
  EXPECT_EQ(restoredCalls, 1);

  // The rest of the group's action: Ada goes to the next empty row.
  form->list()->setCurrentItem(form->list()->topLevelItem(1));
  // Restoring the rest of Ada's GroupCleared action: her slot 0 is taken, so she goes to slot 2,
  // shown as row 3.
  form->findChild<QPushButton *>("RestoreActionBtn")->click();
  EXPECT_EQ(nameAt(0), "Taken");
  EXPECT_EQ(nameAt(2), "Ada") << "Cy's row, left empty by the Trash";
  EXPECT_TRUE(form->result()->text().contains("\"Ada\" went to row 3")) << form->result()->text().toStdString();
  // Cy's Trash step is a separate action and stays listed.
  EXPECT_EQ(names(), QStringList{"Cy"}) << "only that action";
}

namespace {

// The names of the controls Tab passes through, from `first` round to it.
QStringList tabRound(QWidget *first) {
  QStringList names;
  first->setFocus();
  // The 20-step cap ends the loop if focus never comes back to first; a null focus widget ends it
  // too.
  for (int i = 0; i < 20; ++i) {
    QWidget *now = QApplication::focusWidget();
    if (!now) break;
    names << now->objectName();
    QTest::keyClick(now, Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  return names;
}

} // namespace

// Ada is kept first and alone; Bob and Cy are kept later together. The list therefore reads Bob,
// Cy, Ada.
TEST_F(RecentlyDeleted, TabReachesEveryControlAndEnterOrSpaceRestores) {
  put(0, "Ada", "111");
  put(1, "Bob", "222");
  put(2, "Cy", "333");
  keep({0}, recovery::KeptWhy::Trash);
  QTest::qWait(5);
  keep({1, 2}, recovery::KeptWhy::GroupCleared);
  openForm();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  // The tabs' bar is a stop too: Left and Right on it reach the snapshots.
  EXPECT_EQ(tabRound(form->searchText()),
            (QStringList{"KeptSearch", "KeptList", "RestoreBtn", "RestoreActionBtn", "qt_tabwidget_tabbar"}));

  // Enter on a row puts it back, as a double click does.
  form->list()->setFocus();
  form->list()->setCurrentItem(form->list()->topLevelItem(2));
  ASSERT_EQ(form->list()->currentItem()->text(2), "Ada");
  // Ada's slot 0 is empty, so Return puts her back there.
  QTest::keyClick(form->list(), Qt::Key_Return);
  EXPECT_EQ(nameAt(0), "Ada");
  EXPECT_EQ(names(), (QStringList{"Bob", "Cy"}));

  // The buttons take Space and Enter from the keyboard.
  const struct {
    const char *button;
    Qt::Key key;
    QStringList left;
  } presses[] = {{"RestoreBtn", Qt::Key_Enter, {"Cy"}}, {"RestoreActionBtn", Qt::Key_Space, {}}};
  for (const auto &p : presses) {
    form->list()->setCurrentItem(form->list()->topLevelItem(0));
    auto *button = form->findChild<QPushButton *>(p.button);
    button->setFocus();
    QTest::keyClick(button, p.key);
    EXPECT_EQ(names(), p.left) << p.button;
  }
  EXPECT_EQ(nameAt(1), "Bob");
  EXPECT_EQ(nameAt(2), "Cy");
  // Three restores: Return, Enter and Space, each reported once.
  EXPECT_EQ(restoredCalls, 3);

  // Escape closes the window from any control, as its close box does.
  form->list()->setFocus();
  QTest::keyClick(form->list(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(RecentlyDeleted, OpensInTheMiddleOfTheScreenAndInsideIt) {
  openForm();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect outer = form->frameGeometry();
  EXPECT_TRUE(screen.contains(outer)) << "inside the screen";
  // The frame's centre may sit up to 20 pixels off sideways and 40 up or down.
  EXPECT_LE(std::abs(outer.center().x() - screen.center().x()), 20);
  EXPECT_LE(std::abs(outer.center().y() - screen.center().y()), 40);
}

TEST_F(RecentlyDeleted, TheSnapshotsTabListsEachSnapshotAndRestoresTheChosenOneAfterAsking) {
  for (int slot = 0; slot < 4; ++slot)
    put(slot, QStringLiteral("Person %1").arg(slot), QStringLiteral("555 %1").arg(slot));
  ASSERT_TRUE(recovery::takeSnapshot(folder(), "2026-12-01"));
  const QString before = nameAt(0);
  ASSERT_FALSE(before.isEmpty());
  // Slots 0 to 2 are blanked, so the second snapshot holds one contact, slot 3.
  for (int slot = 0; slot < 3; ++slot) writeContact(folder(), 0, slot, blankContactRecord());
  ASSERT_TRUE(recovery::takeSnapshot(folder(), "2026-12-02"));
  openForm();
  form->tabs()->setCurrentWidget(form->snapshots());
  QTreeWidget *list = form->snapshots()->list();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // The newest snapshot is listed first, under its day in the locale's long format.
  EXPECT_EQ(list->topLevelItem(0)->text(0), QLocale().toString(QDate(2026, 12, 2), QLocale::LongFormat))
      << "newest first, by its day";
  const int contactsThen = list->topLevelItem(1)->text(1).toInt();
  EXPECT_EQ(contactsThen, 4);
  EXPECT_EQ(list->topLevelItem(0)->text(1).toInt(), 1);
  EXPECT_FALSE(list->topLevelItem(1)->text(2).isEmpty()) << "its size";

  // Asked first: No changes nothing.
  list->setCurrentItem(list->topLevelItem(1));
  // The timer fires once the message box's own event loop runs, because restoreChosen waits for
  // the box. The callback then checks the box's text and presses the given button.
  auto answer = [](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->text().contains("kept as one more snapshot")) << box->text().toStdString();
      box->button(button)->click();
    });
  };
  answer(QMessageBox::No);
  form->snapshots()->restoreChosen();
  // After No, slot 0 is still blank and the main window was not told.
  EXPECT_TRUE(nameAt(0).isEmpty());
  EXPECT_EQ(restoredCalls, 0);

  answer(QMessageBox::Yes);
  form->snapshots()->restoreChosen();
  EXPECT_EQ(nameAt(0), before) << "the day's contacts are back";
  EXPECT_EQ(restoredCalls, 1) << "the main window shows them";
  // The contacts as they stood before the restore become a third snapshot.
  EXPECT_EQ(list->topLevelItemCount(), 3) << "the contacts of before the restore are one more snapshot";
  EXPECT_FALSE(form->snapshots()->result()->text().isEmpty());
}
