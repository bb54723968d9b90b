#pragma once
// The printer through Qt's print support and CUPS lives in a module of its
// own, loaded at the first print: most runs never print, and neither library
// (nor what CUPS brings along) is then mapped at start. It is found as every
// module of the program is (platform/program_module.h).

#include "platform/modules/notes_printer.h"

#include <QString>
#include <QStringList>

namespace platform {

// The name of the module's one entry, an `extern "C"` NewDefaultNotesPrinter:
// a new printer on the desktop's default printer, which the caller owns. The
// name carries the interface's version.
inline constexpr char kPrintModuleEntry[] = "telvarin_new_default_notes_printer_v1";
using NewDefaultNotesPrinter = NotesPrinter *(*)();

QString printModuleName();

// Where the module may be for a program in `programFolder`, in the order
// tried: beside the program (a build, or a user's own folder), then where an
// installed program keeps it.
QStringList printModulePlaces(const QString &programFolder);

struct PrintModule {
  NewDefaultNotesPrinter newPrinter = nullptr; // null when it could not be loaded
  QString error;                               // then why, for the log
};

// Loads the module from the first of its places that holds it. A loaded
// module stays loaded.
PrintModule loadPrintModule(const QString &programFolder);

} // namespace platform
