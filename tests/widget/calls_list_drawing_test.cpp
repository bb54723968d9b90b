// The Calls window's list draws its cells itself to save the style's
// repeated text layout: every pixel must stay what the style's own item
// drawing gives, for plain, cut-short, broken, right-to-left and aligned
// texts, selected or not, with the focus in the list or in the search box.

#include "calls/call_list_model.h"
#include "calls/call_log.h"
#include "calls/calls_form.h"
#include "calls/one_line_delegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture that fills a call log in a temporary folder with seven calls, one for each kind of text
// the list must draw, and shows a CallsForm over that log. drawnWith grabs the list's viewport as
// painted by any delegate.
class CallsListDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    const QDateTime now = QDateTime::currentDateTime();
    struct Call {
      const char *name;
      const char *number;
      CallOutcome outcome;
    };
    const Call calls[] = {
        {"Dentist", "5550123", CallOutcome::Dialled},
        {"", "5550100", CallOutcome::NoModem}, // "(--dial)", no duration
        {"A name far too long for its column, which the list cuts short with dots", "5551", CallOutcome::Dialled},
        {"Two\nlines", "5552", CallOutcome::ModemEngaged},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "5553", CallOutcome::ModemLost}, // right to left
        {"\xc3\x85sa \xc3\x96"
         "berg",
         "0123456789012345678901234567890123456789", CallOutcome::Dialled},
        {"Plumber", "9,5554433", CallOutcome::Dialled},
    };
    // Each call is one minute older than the one before it. The first starts 60 s before now and
    // the seventh 420 s before, so no two calls have the same start time.
    int minutes = 0;
    for (const Call &c : calls) {
      CallRecord r;
      r.started = now.addSecs(-60 * ++minutes);
      r.number = c.number;
      // An empty name is given kSourceCommand and any other name kSourceMainWindow; the remaining
      // origin fields are the same for every call.
      r.origin = {QString(c.name).isEmpty() ? kSourceCommand : kSourceMainWindow,
                  "private",
                  1,
                  2,
                  -1,
                  QString::fromUtf8(c.name)};
      r.outcome = c.outcome;
      r.durationMs = 15000;
      // A refused append stops SetUp here, so no test runs over a log that is missing rows.
      ASSERT_EQ(log.append(r), CallLogProblem::None);
    }
    form = std::make_unique<CallsForm>(log, CallsForm::Actions{});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // The delegate is swapped in for one grab only, and the previous one is put back. Each case
  // therefore starts again from the list's own delegate, and the grab repaints the viewport
  // through the delegate that is set.
  QImage drawnWith(QAbstractItemDelegate *delegate) {
    QAbstractItemDelegate *before = form->list()->itemDelegate();
    form->list()->setItemDelegate(delegate);
    const QImage image = form->list()->viewport()->grab().toImage();
    form->list()->setItemDelegate(before);
    return image;
  }

  // dir is declared before log, and members are built in declaration order, so the folder path
  // exists when log is built from it.
  QTemporaryDir dir;
  CallLog log{dir.path() + "/"};
  std::unique_ptr<CallsForm> form;
};

TEST_F(CallsListDrawing, EveryPixelAsTheStyleDrawsIt) {
  // Without the list's own delegate, both images would come from stock drawing and the comparison
  // would prove nothing.
  ASSERT_TRUE(dynamic_cast<OneLineDelegate *>(form->list()->itemDelegate())) << "the list draws its own cells";
  struct Case {
    const char *what;
    int currentRow;
    bool focusInList;
    Qt::LayoutDirection direction;
  };
  for (const Case &c : {Case{"first row, focus in the list", 0, true, Qt::LeftToRight},
                        Case{"cut-short row, focus in the list", 2, true, Qt::LeftToRight},
                        Case{"right-to-left row, focus in the search", 4, false, Qt::LeftToRight},
                        Case{"long number, focus in the list", 5, true, Qt::LeftToRight},
                        Case{"window laid out right to left", 1, true, Qt::RightToLeft}}) {
    SCOPED_TRACE(c.what);
    form->setLayoutDirection(c.direction);
    form->list()->selectRow(c.currentRow);
    if (c.focusInList) form->list()->setFocus();
    else form->searchText()->setFocus();
    // Lets the new direction, selection and focus take effect before either grab.
    QApplication::processEvents();
    QStyledItemDelegate stock;
    const QImage ours = drawnWith(form->list()->itemDelegate());
    const QImage theStyles = drawnWith(&stock);
    ASSERT_EQ(ours.size(), theStyles.size());
    // A mismatch adds a failure rather than asserting, so the remaining cases still run; the two
    // saved images show where the pixels differ.
    if (ours != theStyles) {
      ours.save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/calls_list_ours.png"));
      theStyles.save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/calls_list_style.png"));
      ADD_FAILURE() << "the list differs from the style's drawing (both saved in the screenshots)";
    }
  }
}

} // namespace
