#pragma once
// How the notes are laid out on the printed page: hard line breaks where the
// notes have them, wrapping at the blank before the word that makes a line
// too wide, and a new page before a line that would start too low.

#include "platform/modules/notes_printer.h"
#include "print/page_model.h"

#include <QString>

namespace printlayout {

constexpr int kMargin = 1000;        // left and top, twips
constexpr int kSideMargins = 2000;   // a line wraps once wider than page width - this
constexpr int kBottomReserve = 1200; // a new page before a line below page height - this

// Portrait left of the button's middle, landscape from exactly the middle on.
int orientationFor(double releaseX, double buttonWidth);

enum class Outcome { Printed, NothingToPrint, NoPrinter, NotHandedOver };

// Prints `notes` (line breaks as CR LF) in the given orientation.
Outcome printNotes(platform::NotesPrinter &printer, const QString &notes, int orientation);

} // namespace printlayout
