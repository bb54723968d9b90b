#pragma once
// PrintBtn's work: the notes box's text printed on the default printer, and
// the user told when it cannot be.

#include "platform/modules/notes_printer.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

using NotesPrinterFactory = std::function<std::unique_ptr<platform::NotesPrinter>()>;
// The desktop's default printer, through the print module in the program's
// own places (see platform/print_module.h).
NotesPrinterFactory defaultNotesPrinter();
// The same for a program in `programFolder`.
NotesPrinterFactory notesPrinterFrom(const QString &programFolder);

QString noPrinterMessage();
QString printNotSentMessage();
QString noPrintSupportMessage();

// Prints `notesBoxText` in `orientation` (1 portrait, 2 landscape). Empty
// notes start nothing; missing print support, a missing printer or a job
// that could not be sent is reported in a message box over `window`.
void printNotes(QWidget *window, platform::NotesPrinter &printer, const QString &notesBoxText, int orientation);
