// The entry of the print module, which the program looks up by the name
// kPrintModuleEntry once the module is loaded.

#include "platform/modules/print_module.h"
#include "platform/modules/qt_notes_printer.h"

extern "C" __attribute__((visibility("default"))) platform::NotesPrinter *telvarin_new_default_notes_printer_v1() {
  return new platform::QtNotesPrinter();
}
