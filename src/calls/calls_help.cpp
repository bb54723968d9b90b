#include "calls/calls_help.h"

namespace {
const QString kPara = QStringLiteral("\r\n\r\n");
} // namespace

const HelpTable &callsHelp() {
  static const HelpTable table{
      {QStringLiteral("help"), QStringLiteral("Quick Help"),
       QStringLiteral("Shows help for the item the mouse is over.")},
      {QStringLiteral("list"), QStringLiteral("Calls"),
       QStringLiteral("Every number dialled, newest first.") + kPara +
           QStringLiteral("Double click a call or press Enter to dial it again.") + kPara +
           QStringLiteral("Right click for more: copy the number, show the contact, delete the call.")},
      {QStringLiteral("find"), QStringLiteral("Search"),
       QStringLiteral("Type part of a name or number to show only the calls that match.")},
      {QStringLiteral("redial"), QStringLiteral("Redial"),
       QStringLiteral("Lift the handset and click here to dial the chosen call's number again.")},
      {QStringLiteral("export"), QStringLiteral("Export"),
       QStringLiteral("Save the calls shown to a CSV file that a spreadsheet can open.")},
      {QStringLiteral("clear"), QStringLiteral("Clear Log"),
       QStringLiteral("Remove every call from the log. You are asked first.")},
      {QStringLiteral("close"), QStringLiteral("Close"), QStringLiteral("Close this window.")},
  };
  return table;
}
