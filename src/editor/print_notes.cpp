#include "editor/print_notes.h"

#include "editor/notes_text.h"
#include "editor/print_layout.h"
#include "platform/desktop/alert_sound.h"
#include "platform/modules/print_module.h"
#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// Stands in for the printer when the print module cannot be loaded: it
// prints nothing and says why.
class NoPrintSupport : public platform::NotesPrinter {
public:
  // Keeps the load error so that unavailable() can report it; printNotes checks that before
  // anything is laid out.
  explicit NoPrintSupport(QString why) : why_(std::move(why)) {}
  QString unavailable() const override { return why_; }
  bool setFontName(const QString &) override { return false; }
  bool setFontSize(int) override { return false; }
  bool setOrientation(int) override { return false; }
  // No page width: the layout would answer NoPrinter if it ever ran against this printer.
  std::optional<int> pageWidth() override { return std::nullopt; }
  int pageHeight() override { return 0; }
  void setPosition(int, int) override {}
  int currentY() const override { return 0; }
  int textWidth(const QString &) override { return 0; }
  void printLine(const QString &) override {}
  void newPage() override {}
  bool endDoc() override { return false; }

private:
  QString why_;
};

} // namespace

NotesPrinterFactory notesPrinterFrom(const QString &programFolder) {
  return [programFolder]() -> std::unique_ptr<platform::NotesPrinter> {
    // Looked up at every print (a module loaded before is only found again):
    // one installed meanwhile is found at the next print.
    const platform::PrintModule module = platform::loadPrintModule(programFolder);
    // A module without a printer constructor did not load; its error says why.
    if (!module.newPrinter) {
      std::fprintf(
          stderr, "telvarin: %s\n",
          qPrintable(
              QCoreApplication::translate("PrintNotes", "the print support cannot be loaded: %1").arg(module.error)));
      return std::make_unique<NoPrintSupport>(module.error);
    }
    // The module's printer is owned by the returned pointer from here on.
    return std::unique_ptr<platform::NotesPrinter>(module.newPrinter());
  };
}

NotesPrinterFactory defaultNotesPrinter() { return notesPrinterFrom(QCoreApplication::applicationDirPath()); }

QString noPrinterMessage() {
  return QCoreApplication::translate(
      "PrintNotes", "No printer is set up, so the notes cannot be printed. Set up a default printer and "
                    "try again.");
}

QString printNotSentMessage() {
  return QCoreApplication::translate("PrintNotes", "The notes could not be sent to the printer.");
}

QString noPrintSupportMessage() {
  return QCoreApplication::translate(
             "PrintNotes", "The notes cannot be printed: Telvarin's print support (%1) is missing or damaged. "
                           "Install Telvarin again to print.")
      .arg(platform::printModuleName());
}

void printNotes(QWidget *window, platform::NotesPrinter &printer, const QString &notesBoxText, int orientation) {
  QString message;
  QString name;
  // The module did not load: layout is skipped entirely, and no print is attempted.
  if (!printer.unavailable().isEmpty()) {
    message = noPrintSupportMessage();
    name = QStringLiteral("NoPrintSupportMessage");
  } else {
    // The layout breaks lines at CR, so the box's line feeds are turned into CR LF first.
    const printlayout::Outcome outcome = printlayout::printNotes(printer, notesWithCrLf(notesBoxText), orientation);
    if (outcome == printlayout::Outcome::NoPrinter) {
      // Saying nothing would look as if the notes had been printed.
      message = noPrinterMessage();
      name = QStringLiteral("NoPrinterMessage");
    } else if (outcome == printlayout::Outcome::NotHandedOver) {
      message = printNotSentMessage();
      name = QStringLiteral("PrintNotSentMessage");
    } else {
      // Printed, and NothingToPrint for empty notes, both end here without a message or a sound.
      return;
    }
  }
  playAsteriskSound();
  QMessageBox box(QMessageBox::Information, ProgramTitle, message, QMessageBox::Ok, window);
  // The object name says which of the three messages the box holds.
  box.setObjectName(name);
  box.exec();
}
