// The Calls window over a real log in a temporary folder, driven with the
// keyboard, the mouse and its menu on the offscreen platform.

#include "calls/call_list_model.h"
#include "calls/call_log.h"
#include "calls/calls_form.h"
#include "ui/help_panel.h"
#include "ui/mouse_up_button.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Appends `count` calls from the main window, "Caller 0" (number 5550000)
// first, each lasting `durationMs`; false when one could not be logged.
bool appendCallers(CallLog &log, int count, int durationMs = 0) {
  // Calls are logged in the order of `i`, so "Caller 0" is the oldest; in a list shown newest
  // first it lands on the last row. With 3 calls the numbers run 5550000, 5550001, 5550002.
  for (int i = 0; i < count; ++i) {
    CallRecord r;
    r.started = QDateTime::currentDateTime();
    r.number = QString::number(5550000 + i);
    r.origin.name = "Caller " + QString::number(i);
    r.origin.source = kSourceMainWindow;
    r.durationMs = durationMs;
    // Gives up at the first call the log refuses; the calls logged before it stay in the log.
    if (log.append(r) != CallLogProblem::None) return false;
  }
  return true;
}

// Each test gets a fresh log of four calls in its own temporary folder and a shown Calls window
// over it. `redialled` and `shown` collect the calls handed to the window's two actions, so tests
// can check what was asked for without a real dialler.
class CallsWindow : public ::testing::Test {
protected:
  void SetUp() override {
    // Read once so every call's date is counted back from the same day.
    const QDateTime now = QDateTime::currentDateTime();
    struct Call {
      int daysAgo;
      const char *name;
      const char *number;
      int group;
    };
    // Dentist nine days ago, Plumber yesterday, and two calls today at the same 10:15: a nameless
    // one and Ann Archer. The list is expected to show Ann Archer, appended later, before the
    // nameless call.
    for (const Call &c : {Call{9, "Dentist", "5550123", 3}, Call{1, "Plumber", "9,5554433", 4},
                          Call{0, "", "5550100", -1}, Call{0, "Ann Archer", "2342342345", 0}}) {
      CallRecord r;
      r.started = QDateTime(now.date().addDays(-c.daysAgo), QTime(10, 15));
      r.number = c.number;
      // A negative group marks a command-line call: command source, no data set, group and slot
      // -1. The others come from the main window's "private" set, each at slot 7, which the "show
      // contact" check reads back.
      r.origin = {c.group < 0 ? kSourceCommand : kSourceMainWindow,
                  c.group < 0 ? "" : "private",
                  c.group,
                  c.group < 0 ? -1 : 7,
                  -1,
                  c.name};
      // 15000 ms, expected in the Duration column as "15 s".
      r.durationMs = 15000;
      ASSERT_EQ(log.append(r), CallLogProblem::None);
    }
    // The first action receives a call to redial, the second a call whose contact is to be shown;
    // both store a copy of the call.
    form = std::make_unique<CallsForm>(log, CallsForm::Actions{[this](const CallRecord &c) { redialled.push_back(c); },
                                                               [this](const CallRecord &c) { shown.push_back(c); }});
    form->show();
    // Waits until the offscreen platform has exposed the window, so geometry, focus and mouse
    // positions used by the tests are real.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Reads the model's text, not what is drawn, so a name cut short on screen still comes back
  // whole.
  QString cell(int row, int column) const { return form->model()->data(form->model()->index(row, column)).toString(); }
  QStringList names() const {
    QStringList out;
    for (int row = 0; row < form->model()->rowCount(); ++row) out << cell(row, CallListModel::Name);
    return out;
  }
  // Finds the menu item by object name; a renamed item yields null and the test fails on it.
  QAction *menuItem(const char *name) const { return form->rowMenu()->findChild<QAction *>(name); }
  // The menu actions and Enter work on the current row, so the current index is set rather than
  // only a selection.
  void selectRow(int row) { form->list()->setCurrentIndex(form->model()->index(row, CallListModel::Name)); }
  // Answers the next message box with `button`, noting its text.
  void answerNextBox(QMessageBox::StandardButton button) {
    // Queued with a zero delay so it runs once the message box's own event loop is running; with
    // no modal box open it does nothing and `boxText` keeps its old value.
    QTimer::singleShot(0, [this, button] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      boxText = box->text();
      box->button(button)->click();
    });
  }

  // Declared before `log`, so the folder exists when the log is built on its path; `form` is
  // declared after `log` and so is destroyed first, never outliving the log it shows.
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  std::unique_ptr<CallsForm> form;
  std::vector<CallRecord> redialled, shown;
  QString boxText;
};

TEST_F(CallsWindow, ShowsNewestFirstWithTodayAndYesterdayLabelled) {
  EXPECT_EQ(names(), (QStringList{"Ann Archer", "(--dial)", "Plumber", "Dentist"}));
  EXPECT_EQ(cell(0, CallListModel::Time), "Today 10:15");
  EXPECT_EQ(cell(2, CallListModel::Time), "Yesterday 10:15");
  EXPECT_EQ(cell(3, CallListModel::Time), QDate::currentDate().addDays(-9).toString("yyyy-MM-dd") + " 10:15");
  EXPECT_EQ(cell(0, CallListModel::Outcome), "Dialled");
  EXPECT_EQ(cell(0, CallListModel::Duration), "15 s");
  // These columns stay in the model for lookups but must not be shown.
  for (int hidden : {int(CallListModel::Id), int(CallListModel::Source)})
    EXPECT_TRUE(form->list()->isColumnHidden(hidden));
}

TEST_F(CallsWindow, TypingFiltersAndEnterRedialsTheChosenCall) {
  // Typed over the list, the letters go to the search box.
  QTest::keyClicks(form->list(), "plu");
  // "plu" matches "Plumber" although typed in lower case.
  EXPECT_EQ(form->searchText()->text(), "plu");
  EXPECT_EQ(names(), QStringList{"Plumber"});
  form->list()->setFocus();
  QTest::keyClick(form->list(), Qt::Key_Return);
  ASSERT_EQ(redialled.size(), 1u);
  // The number is passed on as logged, comma included.
  EXPECT_EQ(redialled[0].number, "9,5554433");
  EXPECT_EQ(redialled[0].origin.group, 4);

  // The typed space does not stop "555 0100" from matching the logged 5550100.
  form->searchText()->setText("555 0100");
  EXPECT_EQ(names(), QStringList{"(--dial)"});
  form->searchText()->clear();
  EXPECT_EQ(names().size(), 4);
}

TEST_F(CallsWindow, TabLeavesTheListForTheButtonsAndEscapeCloses) {
  // Both calls are needed for the window to count as active, without which focus and key events
  // are not delivered as in use.
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  form->list()->setFocus();
  QTest::keyClick(form->list(), Qt::Key_Tab);
  // Tab moves from the list to the first button, not to the next cell.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "RedialBtn");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  // Escape closes the window without redialling the current call.
  EXPECT_TRUE(redialled.empty());
}

TEST_F(CallsWindow, DoubleClickRedials) {
  // Row 2 is Plumber, yesterday's call.
  const QRect cellRect = form->list()->visualRect(form->model()->index(2, CallListModel::Name));
  // The view takes a double click only after the press that began it.
  QTest::mousePress(form->list()->viewport(), Qt::LeftButton, {}, cellRect.center());
  QTest::mouseRelease(form->list()->viewport(), Qt::LeftButton, {}, cellRect.center());
  QTest::mouseDClick(form->list()->viewport(), Qt::LeftButton, {}, cellRect.center());
  ASSERT_EQ(redialled.size(), 1u);
  EXPECT_EQ(redialled[0].origin.name, "Plumber");
}

TEST_F(CallsWindow, TheRowMenuCopiesShowsAndDeletes) {
  selectRow(0);
  menuItem("mnuCopyNumber")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "2342342345");
  menuItem("mnuShowContact")->trigger();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].origin.group, 0);
  EXPECT_EQ(shown[0].origin.slot, 7);

  // A number that came from the command line has no contact to show.
  selectRow(1);
  menuItem("mnuShowContact")->trigger();
  // Still one: no contact was shown for it.
  EXPECT_EQ(shown.size(), 1u);

  // Deletes the current row, the command-line call, from both the list and the log on disk.
  menuItem("mnuDeleteCall")->trigger();
  EXPECT_EQ(names(), (QStringList{"Ann Archer", "Plumber", "Dentist"}));
  EXPECT_EQ(log.all().size(), 3u);
}

TEST_F(CallsWindow, ClearAsksFirst) {
  auto *clear = form->findChild<MouseUpButton *>("ClearBtn");
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->text(), "Clear log…");
  // No keeps all four calls; only Yes empties the log and the list.
  answerNextBox(QMessageBox::No);
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(boxText, "Remove every call from the log?");
  EXPECT_EQ(log.all().size(), 4u);
  answerNextBox(QMessageBox::Yes);
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_TRUE(log.all().empty());
  EXPECT_EQ(form->model()->rowCount(), 0);
}

TEST_F(CallsWindow, ExportWritesTheShownRows) {
  const QString path = dir.path() + "/shown.csv";
  // Replacing the chooser skips the file dialog and writes straight to `path`.
  form->setExportPathChooser([&] { return path; });
  form->searchText()->setText("er");
  const QStringList matching = names();
  ASSERT_EQ(matching, (QStringList{"Ann Archer", "Plumber"}));
  QTest::mouseClick(form->findChild<MouseUpButton *>("ExportBtn"), Qt::LeftButton);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // The header, one line a shown call, and the empty rest after the last break.
  ASSERT_EQ(lines.size(), matching.size() + 2);
  // Each following line must hold the name between commas, in the order shown.
  EXPECT_TRUE(lines[0].startsWith("Time,Name,Number,"));
  for (int i = 0; i < matching.size(); ++i)
    EXPECT_TRUE(lines[i + 1].contains("," + matching[i].toUtf8() + ",")) << lines[i + 1].toStdString();
}

// A long log is read a page at a time: scrolling to the end of the list
// reads the next page, and the export still holds every call found.
TEST(CallsWindowPages, ScrollingToTheEndReadsTheNextPage) {
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  // Forty calls more than a page, so the first read fills exactly one page.
  const int total = CallListModel::kPageRows + 40;
  ASSERT_TRUE(appendCallers(log, total));
  CallsForm form(log, {});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.model()->rowCount(), CallListModel::kPageRows);
  // The view asks for more rows once the end is reached; processing events lets that read happen.
  form.list()->scrollToBottom();
  QApplication::processEvents();
  EXPECT_EQ(form.model()->rowCount(), total);
  EXPECT_EQ(form.model()->data(form.model()->index(total - 1, CallListModel::Name)).toString(), "Caller 0");

  form.searchText()->setText("caller");
  // All calls match "caller", yet only the first page is read again.
  EXPECT_EQ(form.model()->rowCount(), CallListModel::kPageRows) << "a new search starts at its first page";
  const QString path = dir.path() + "/all.csv";
  form.setExportPathChooser([&] { return path; });
  form.exportShown();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Lines end in "\r\n": one header plus every matching call, not only the page shown.
  EXPECT_EQ(file.readAll().count("\r\n"), total + 1) << "the header and every call found";
}

TEST_F(CallsWindow, QuickHelpFollowsThePointer) {
  // The panel is empty until the pointer has been over some control.
  HelpPanel *panel = form->helpPanel();
  EXPECT_TRUE(panel->heading()->text().isEmpty());
  struct Pointed {
    QWidget *control;
    const char *heading;
  };
  for (const Pointed &p : {Pointed{form->searchText(), "Search"}, Pointed{form->list()->viewport(), "Calls"},
                           Pointed{form->findChild<QWidget *>("RedialBtn"), "Redial"},
                           Pointed{form->findChild<QWidget *>("ExportBtn"), "Export"},
                           Pointed{form->findChild<QWidget *>("ClearBtn"), "Clear Log"}}) {
    // A move at (3, 3) lies inside every control listed; sent straight to the widget, no real
    // pointer is needed.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.control, &move);
    EXPECT_EQ(panel->heading()->text(), p.heading);
    EXPECT_FALSE(panel->body()->text().isEmpty()) << p.heading;
  }
}

} // namespace

// Deleting a call far down a long list, past the pages read at first, keeps
// the choice at the same place: on the call that came after it.
TEST(CallsWindowPages, DeletingFarDownKeepsThePlace) {
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  // Three pages, so the chosen row lies in the second page and the third is still unread.
  const int total = 3 * CallListModel::kPageRows;
  ASSERT_TRUE(appendCallers(log, total));
  CallsForm form(log, {});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Row kPageRows + 20 is 20 rows into the second page.
  const int row = CallListModel::kPageRows + 20;
  // Keeps scrolling until the row after the one to delete is loaded; the `canFetchMore` check
  // stops the loop when nothing is left to read.
  while (form.model()->rowCount() <= row + 1 && form.model()->canFetchMore({})) {
    form.list()->scrollToBottom();
    QApplication::processEvents();
  }
  ASSERT_GT(form.model()->rowCount(), row + 1);
  // Noted before the delete: the call after the chosen one, which must take its place.
  const QString next = form.model()->data(form.model()->index(row + 1, CallListModel::Name)).toString();
  form.list()->selectRow(row);
  form.list()->setFocus();
  QTest::keyClick(form.list(), Qt::Key_Delete);
  EXPECT_EQ(int(log.all().size()), total - 1);
  // The current row stays at the same number instead of jumping back to the top of the list.
  ASSERT_EQ(form.list()->currentIndex().row(), row);
  EXPECT_EQ(form.model()->data(form.model()->index(row, CallListModel::Name)).toString(), next);
}

// A log longer than the list shows puts a scroll bar beside it: the columns
// still fit, the duration whole, with no scrolling sideways.
TEST(CallsWindowPages, ColumnsFitBesideTheScrollBar) {
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  // Forty calls of 15 s each: enough to need a vertical scroll bar.
  ASSERT_TRUE(appendCallers(log, 40, 15000));
  CallsForm form(log, {});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::processEvents();
  QTableView *list = form.list();
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  // The columns together must fit within the viewport, which the scroll bar has already narrowed.
  EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  const int durationWidth = list->columnWidth(CallListModel::Duration);
  // Wide enough for the widest three-digit duration, "999 s", plus 8 pixels, and never narrower
  // than its header asks for.
  EXPECT_GE(durationWidth, list->fontMetrics().horizontalAdvance("999 s") + 8);
  EXPECT_GE(durationWidth, list->horizontalHeader()->sectionSizeHint(CallListModel::Duration));
}

// A name longer than its column ends in "…" where it is cut, as the main
// window's slots do; the whole name stays in the list's data.
TEST_F(CallsWindow, ALongNameIsShortenedWithAnEllipsis) {
  const QString name = "Garage and Tyre Centre, Unit 14 of the Western Industrial Estate";
  CallRecord r;
  r.started = QDateTime::currentDateTime();
  r.number = "5559876";
  r.origin = {kSourceMainWindow, "private", 5, 3, -1, name};
  ASSERT_EQ(log.append(r), CallLogProblem::None);
  // Reloads to pick up the call appended after the window was filled; being newest, it shows on
  // row 0.
  form->reload();
  ASSERT_EQ(cell(0, CallListModel::Name), name);
  QTableView *list = form->list();
  // Guards the test: a name that fits its column would have nothing to cut.
  EXPECT_LT(list->columnWidth(CallListModel::Name), list->fontMetrics().horizontalAdvance(name)) << "nothing to cut";
  EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
  // Drawn cut without the ellipsis, the cell would look otherwise.
  const QRect cellRect = list->visualRect(form->model()->index(0, CallListModel::Name));
  // The cell is drawn with the ellipsis, then again without it; the two pictures must differ, and
  // the old mode is put back afterwards.
  const QImage shown = list->viewport()->grab(cellRect).toImage();
  list->setTextElideMode(Qt::ElideNone);
  EXPECT_NE(list->viewport()->grab(cellRect).toImage(), shown);
  list->setTextElideMode(Qt::ElideRight);
}
