/*
 * Supplies the Calls window's quick help as a table from the keys the window hooks to its widgets
 * to a translated heading and body.
 */
#include "calls/calls_help.h"

#include <QCoreApplication>

namespace {
// Separates the paragraphs of one body, as in the list entry's three.
const QString kPara = QStringLiteral("\r\n\r\n");
} // namespace

const HelpTable &callsHelp() {
  // A function-local static is built, and its texts translated, on the first call only; a
  // translator installed or changed after that is not picked up.
  static const HelpTable table{
      {QStringLiteral("help"), QCoreApplication::translate("CallsHelp", "Quick Help"),
       QCoreApplication::translate("CallsHelp", "Shows help for the item the mouse is over.")},
      {QStringLiteral("list"), QCoreApplication::translate("CallsHelp", "Calls"),
       QCoreApplication::translate("CallsHelp", "Every number dialled, newest first.") + kPara +
           QCoreApplication::translate("CallsHelp", "Double click a call or press Enter to dial it again.") + kPara +
           QCoreApplication::translate("CallsHelp",
                                       "Right click for more: copy the number, show the contact, delete the call.")},
      {QStringLiteral("find"), QCoreApplication::translate("CallsHelp", "Search"),
       QCoreApplication::translate("CallsHelp", "Type part of a name or number to show only the calls that match.")},
      {QStringLiteral("redial"), QCoreApplication::translate("CallsHelp", "Redial"),
       QCoreApplication::translate("CallsHelp",
                                   "Lift the handset and click here to dial the chosen call's number again.")},
      {QStringLiteral("export"), QCoreApplication::translate("CallsHelp", "Export"),
       QCoreApplication::translate("CallsHelp", "Save the calls shown to a CSV file that a spreadsheet can open.")},
      {QStringLiteral("clear"), QCoreApplication::translate("CallsHelp", "Clear Log"),
       QCoreApplication::translate("CallsHelp", "Remove every call from the log. You are asked first.")},
      {QStringLiteral("close"), QCoreApplication::translate("CallsHelp", "Close"),
       QCoreApplication::translate("CallsHelp", "Close this window.")},
  };
  return table;
}
