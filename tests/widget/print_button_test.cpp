// PrintBtn in the contact editor: which half of the button was released
// over, empty notes, no printer, no print support, and real PDF output
// through QPrinter.

#include "support/contact_editor_fixture.h"
#include "support/recording_printer.h"

#include "editor/print_notes.h"
#include "platform/modules/qt_notes_printer.h"
#include "ui/ansi_input.h"
#include "ui/mouse_up_button.h"
#include "ui/notes_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Each print request builds a new RecordingPrinter, kept alive in `printers` with `lastPrinter` on
// the newest; `printerInstalled` is read when a printer is built, so a test sets it before
// printing.
class PrintButton : public ContactEditorFixture {
protected:
  RecordingPrinter *lastPrinter = nullptr;
  std::vector<std::unique_ptr<RecordingPrinter>> printers;
  bool printerInstalled = true;
  QString messageShown;

  void openEditorWithNotes(const QString &notes) {
    open();
    openEditorOn(1, 0);
    editor->notesBox()->setPlainText(notes);
    // The editor receives only a proxy; the printer itself stays in the vector, so its recorded
    // calls can still be checked after the editor drops the proxy. Moving the unique_ptr leaves
    // the printer where it is, so `lastPrinter` stays valid.
    editor->setPrinterFactory([this] {
      auto printer = std::make_unique<RecordingPrinter>();
      printer->installed = printerInstalled;
      auto proxy = std::make_unique<RecordingPrinterProxy>(*printer);
      lastPrinter = printer.get();
      printers.push_back(std::move(printer));
      return proxy;
    });
  }

  MouseUpButton *printBtn() const { return editor->findChild<MouseUpButton *>(QStringLiteral("PrintBtn")); }

  // Presses and releases the left button over PrintBtn at `x` pixels from
  // its left edge; a message box that comes up is read and closed.
  void releaseAt(double x) {
    // Queued before the press so that, if the release opens a modal box, the timer fires inside
    // that box's event loop and closes it; with no box, closeMessage finds nothing and returns.
    QTimer::singleShot(0, [this] { closeMessage(); });
    // x stays a double so positions such as a quarter pixel left of the middle reach the button as
    // they are; y is half the height.
    const QPointF at(x, printBtn()->height() / 2.0);
    send(printBtn(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // The release carries no held buttons, since the left one has just come up.
    send(printBtn(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  void closeMessage() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Skips the case where the active modal widget is the editor itself, so only a box over it is
    // read and closed.
    if (!box || box == static_cast<QWidget *>(editor.get())) return;
    // Kept as "objectName: text" so tests can tell which message came up.
    messageShown = box->objectName() + ": " + box->text();
    box->accept();
  }
};

} // namespace

TEST_F(PrintButton, ShowsItsCaption) {
  open();
  openEditorOn(1, 0);
  EXPECT_EQ(printBtn()->text(), QStringLiteral("P     Print     L"));
}

TEST_F(PrintButton, TheLeftHalfPrintsPortraitAndTheRightHalfFromExactlyTheMiddleLandscape) {
  openEditorWithNotes(QStringLiteral("first\nsecond"));
  // With a width of 100, the middle is 50: 49.75 prints portrait and 50 already prints landscape.
  const double middle = printBtn()->width() / 2.0;
  const struct {
    double x;
    const char *orientation;
  } cases[] = {{1, "orientation 1"},
               {middle - 0.25, "orientation 1"},
               {middle, "orientation 2"},
               {printBtn()->width() - 1.0, "orientation 2"}};
  for (const auto &c : cases) {
    releaseAt(c.x);
    ASSERT_NE(lastPrinter, nullptr);
    EXPECT_TRUE(lastPrinter->calls.contains(c.orientation)) << c.x << " of " << printBtn()->width();
    // Expected as recorded: the first line shows its escaped CR LF ending, and the last line has
    // none.
    EXPECT_EQ(lastPrinter->lines(), (QStringList{"first\\r\\n", "second"}));
    EXPECT_EQ(lastPrinter->calls.last(), "end");
    // Reset so that the ASSERT in the next case proves a new printer was built.
    lastPrinter = nullptr;
  }
  EXPECT_TRUE(messageShown.isEmpty());
}

TEST_F(PrintButton, FromTheKeyboardSpacePrintsPortraitAndPAndLChooseThePage) {
  openEditorWithNotes(QStringLiteral("notes"));
  const struct {
    Qt::Key key;
    const char *orientation;
  } cases[] = {{Qt::Key_Space, "orientation 1"}, {Qt::Key_P, "orientation 1"}, {Qt::Key_L, "orientation 2"}};
  for (const auto &c : cases) {
    printBtn()->setFocus();
    QTest::keyClick(printBtn(), c.key);
    ASSERT_NE(lastPrinter, nullptr) << c.orientation;
    EXPECT_TRUE(lastPrinter->calls.contains(c.orientation)) << c.orientation;
    EXPECT_EQ(lastPrinter->calls.last(), "end");
    lastPrinter = nullptr;
  }
}

TEST_F(PrintButton, EmptyNotesStartNoJob) {
  openEditorWithNotes(QString());
  releaseAt(5);
  // Either no printer was built, or the one built was never called.
  EXPECT_TRUE(printers.empty() || printers.back()->calls.isEmpty());
  EXPECT_TRUE(messageShown.isEmpty());
}

TEST_F(PrintButton, WithoutAPrinterTheUserIsToldAndNothingIsPrinted) {
  printerInstalled = false;
  openEditorWithNotes(QStringLiteral("notes"));
  releaseAt(5);
  ASSERT_NE(lastPrinter, nullptr);
  // A printer was built, but it got no lines and the job never reached its end.
  EXPECT_TRUE(lastPrinter->lines().isEmpty());
  EXPECT_FALSE(lastPrinter->calls.contains("end"));
  EXPECT_TRUE(messageShown.startsWith("NoPrinterMessage: No printer is set up")) << messageShown.toStdString();
}

TEST_F(PrintButton, WithoutThePrintSupportTheUserIsToldAndTheEditorGoesOn) {
  // No module in the program's folder, and a damaged one.
  const QString damaged = dir.path() + "/damaged";
  QDir().mkpath(damaged);
  QFile module(damaged + "/telvarin-print.so");
  ASSERT_TRUE(module.open(QIODevice::WriteOnly));
  // The literal is split so that the "E" after \x7f is not read as part of the hex escape; the
  // file starts like an ELF file and then breaks off.
  module.write("\x7f"
               "ELF but no more");
  module.close();
  open();
  int index = 0;
  // One folder that is never created, and one holding the damaged module.
  for (const QString &programFolder : {dir.path() + "/without", damaged}) {
    // Each pass opens the editor on a different slot.
    openEditorOn(1, index++);
    editor->notesBox()->setPlainText(QStringLiteral("notes"));
    editor->setPrinterFactory(notesPrinterFrom(programFolder));
    // Cleared so that the first pass's message cannot satisfy the second pass's check.
    messageShown.clear();
    releaseAt(5);
    EXPECT_TRUE(messageShown.startsWith("NoPrintSupportMessage: The notes cannot be printed: Telvarin's print "
                                        "support (telvarin-print.so) is missing or damaged."))
        << programFolder.toStdString() << ": " << messageShown.toStdString();
    // The editor is as it was: it still takes keys into its notes.
    ASSERT_TRUE(editor->isVisible());
    editor->notesBox()->setFocus();
    QTest::keyClicks(editor->notesBox(), QStringLiteral("more "));
    EXPECT_TRUE(editor->notesBox()->toPlainText().contains(QStringLiteral("more "))) << programFolder.toStdString();
    EXPECT_TRUE(editor->notesBox()->toPlainText().contains(QStringLiteral("notes"))) << programFolder.toStdString();
    // Closed before the next pass opens the editor again.
    editor->closeEditor();
  }
}

TEST_F(PrintButton, TheNotesPrintToARealPdfThroughQPrinter) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is needed";
  const QString pdf = dir.path() + "/notes.pdf";
  open();
  openEditorOn(1, 0);
  QString notes = QStringLiteral("Met at the fair\n\nCall back on Tuesday about the order");
  // 120 more lines push the notes past one landscape page.
  for (int i = 0; i < 120; ++i) notes += QStringLiteral("\nline %1").arg(i);
  editor->notesBox()->setPlainText(notes);
  editor->setPrinterFactory([pdf] { return std::make_unique<platform::QtNotesPrinter>(pdf); });
  // Two pixels from the right edge is in the right half, so the pages are landscape.
  releaseAt(printBtn()->width() - 2.0); // landscape

  QProcess text;
  text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QStringLiteral("Met at the fair"))) << out.left(300).toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("Call back on Tuesday about the order")));
  EXPECT_TRUE(out.contains(QStringLiteral("line 119")));
  // pdftotext ends each page with a form feed, so two of them mean at least two pages.
  EXPECT_GE(out.count(QChar('\f')), 2) << "120 lines do not fit one landscape page";

  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(60000));
  const QString details = QString::fromUtf8(info.readAllStandardOutput());
  // pdfinfo reports "Page size: W x H"; the width is captured first, so landscape means the first
  // number is larger.
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(details);
  ASSERT_TRUE(size.hasMatch()) << details.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape pages are wider than high";
}
