#include "editor/print_notes.h"

#include "dialing/alert_sound.h"
#include "editor/notes_text.h"
#include "editor/print_layout.h"
#include "platform/qt_notes_printer.h"
#include "startup/caption_clock.h"

#include <QMessageBox>

NotesPrinterFactory defaultNotesPrinter() {
  return [] { return std::make_unique<platform::QtNotesPrinter>(); };
}

QString noPrinterMessage() {
  return QStringLiteral("No printer is set up, so the notes cannot be printed. Set up a default printer and "
                        "try again.");
}

QString printNotSentMessage() {
  return QStringLiteral("The notes could not be sent to the printer.");
}

void printNotes(QWidget *window, platform::NotesPrinter &printer, const QString &notesBoxText, int orientation) {
  const printlayout::Outcome outcome =
      printlayout::PrintNotes(printer, notesWithCrLf(notesBoxText), orientation);
  QString message;
  QString name;
  if (outcome == printlayout::Outcome::NoPrinter) {
    // Saying nothing would look as if the notes had been printed.
    message = noPrinterMessage();
    name = QStringLiteral("NoPrinterMessage");
  } else if (outcome == printlayout::Outcome::NotHandedOver) {
    message = printNotSentMessage();
    name = QStringLiteral("PrintNotSentMessage");
  } else {
    return;
  }
  PlayAsteriskSound();
  QMessageBox box(QMessageBox::Information, ProgramTitle, message, QMessageBox::Ok, window);
  box.setObjectName(name);
  box.exec();
}
