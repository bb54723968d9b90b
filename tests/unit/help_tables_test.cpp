// The quick-help tables of the three windows against their texts, and the
// rule that a panel is only redrawn when the pointer reaches another item.

#include "options/help_tables.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Expected {
  const char *key;
  const char *heading;
  // The body is written in UTF-8 with marks that withLineBreaks turns into the stored CR LF
  // breaks.
  const char *body; // " ¶ " between paragraphs, " ↵ " a single line break
};

// " ¶ " becomes two CR LF and " ↵ " becomes one. The spaced forms are replaced first so that their
// trailing space is used up; the bare forms then catch a mark at the very end. Done the other way
// round, " ¶ " would leave a stray space after its breaks.
QString withLineBreaks(const char *written) {
  return QString::fromUtf8(written)
      .replace(QStringLiteral(" \u00B6 "), QStringLiteral("\r\n\r\n"))
      .replace(QStringLiteral(" \u00B6"), QStringLiteral("\r\n\r\n"))
      .replace(QStringLiteral(" \u21B5 "), QStringLiteral("\r\n"))
      .replace(QStringLiteral(" \u21B5"), QStringLiteral("\r\n"));
}

// Comparing sizes first, then finding every expected key, shows the table holds exactly these
// items in any order. The ASSERTs return from this helper, so a wrong size or a missing key ends
// the check of the whole table.
void expectTable(const HelpTable &table, const std::vector<Expected> &expected) {
  ASSERT_EQ(table.size(), expected.size());
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.key);
    const auto item = std::find_if(table.begin(), table.end(), [&](const HelpItem &i) { return i.key == e.key; });
    ASSERT_NE(item, table.end());
    EXPECT_EQ(item->heading, QString::fromUtf8(e.heading));
    EXPECT_EQ(item->body, withLineBreaks(e.body));
  }
}

} // namespace

TEST(HelpTables, TheMainWindowsTableHoldsEveryItem) {
  // There are 15 items. "p1" and "p" share a heading but differ in body, as do "d" and "dp".
  // Several bodies end in a paragraph break.
  expectTable(
      mainWindowHelp(),
      {
          {"h", "Quick Help", "Shows help for the item the mouse is over. ¶ "},
          {"cc", "Reminders",
           "Shows the number and email for the contact that the mouse is over plus the start of any notes. ¶ "},
          {"p1", "Contact Name", "Click to add or edit a contact. ¶ Drag to move or delete. ¶ Right Drag to copy."},
          {"p", "Contact Name", "Click to add or edit a contact. ¶ "},
          {"1h", "Group Name",
           "Click to name or re-name group. ¶ Drag to trash to delete all contacts in group. ↵ Drag to another group "
           "name to switch columns. ¶ Right click to change group. ¶ There are 100 groups. You can display any three "
           "at one time."},
          {"d", "Dial Button", "Lift the handset and click here to dial this contact."},
          {"dp", "Dial Button",
           "Click here: the phone system rings your own phone first. Pick it up, and it calls this contact."},
          {"e", "Email Button", "Start an email to this contact."},
          {"tr", "Trash Area", "Drag contacts or groups here to delete. ¶ "},
          {"f", "Name Search",
           "Click to search for a contact name. ¶ Shortcut key = Space Bar. ↵ Also Ctrl+F or Alt+F."},
          {"g", "Number/Address Change",
           "If a number or address changes and it is listed more than once in the program, change it here to update "
           "all entries. ¶ Shortcut key = Ctrl+G or Alt+N."},
          {"o", "Options",
           "Choose a hot key or screen edge button to activate. ¶ Set auto-minimize and select modem comport. ¶ "
           "Shortcut key = Ctrl+O or Alt+O."},
          {"u", "Upgrades", "Click here to check you have the latest version. ¶ Shortcut key = Alt+U."},
          {"start", "Getting Started",
           "Click a name slot to add a contact. ¶ Tray menu, Import: contacts from a vCard or CSV file. ¶ Options: a "
           "function key or screen edge that brings this window up, and the modem port or the phone system to dial "
           "through."},
          {"keys", "Keyboard",
           "Arrows, Home, End, Page Up/Down: move. ↵ Enter or F2: add or edit. ↵ Ctrl+D: dial.  Ctrl+E: email. ↵ "
           "Ctrl+C: copy.  Delete: delete. ↵ Ctrl+Shift+Arrow: move the contact. ↵ Space: name search."},
      });
}

TEST(HelpTables, TheEditorsTableHoldsEveryItem) {
  // There are 17 items, "bl" among them with an empty heading and body. Pairs such as "e" and
  // "email" or "d" and "dial" share a heading and differ in body.
  expectTable(
      editorHelp(),
      {
          {"help", "Quick Help",
           "Shows help for the item the mouse is over. ¶ After entering the contact details below, you can dial or "
           "email from here and keep notes. ¶ The number and email you enter below are the ones you can use directly "
           "from the main window. ¶ You can enter other numbers in the slots on the right and dial or email them from "
           "here."},
          {"contact", "Contact Name",
           "Enter or edit the contact name here. ¶ The contact name is what is shown in the main window. ¶ "},
          {"number", "Phone Number",
           "Numbers can be formatted with spaces,dashes or brackets ¶ International dialing codes must be entered in "
           "full, ie 001 not +1 ¶ If you need a delay to get an outside line, use one or more commas - One comma = 2 "
           "seconds approx. ¶ Examples ↵ 9,234 234 2345 ↵ (234) 234 2345 ↵ 234-234-2345"},
          {"em", "Email Address", "If the contact has an email address, enter it here."},
          {"email", "Email Button", "Start an email to this contact."},
          {"e", "Email Button", "Start an email to this email address."},
          {"d", "Dial Button", "Lift the handset and click here to dial."},
          {"dial", "Dial Button", "Lift the handset and click here to dial this number."},
          {"color", "Highlight Color", "Select color to highlight the contact name on the main window."},
          {"txt", "Freehand Notes", "Keep any information you need about the contact here. ¶ "},
          {"ss", "Additional Contacts",
           "Click to add or edit. ¶ Drag to move or delete. ¶ You can use these slots for other numbers for the main "
           "contact. ¶ You can also add numbers that you might want to call while keeping notes on this contact. ¶ To "
           "move or copy to another main contact screen, use right click menu."},
          {"keys", "Keyboard",
           "Arrows, Home, End, Page Up/Down: move. ↵ Enter or F2: add or edit. ↵ Ctrl+D: dial.  Ctrl+E: email. ↵ "
           "Ctrl+X: cut.  Ctrl+C: copy.  Ctrl+V: paste. ↵ Delete: delete.  Menu: the menu. ↵ Ctrl+Shift+Up/Down: move "
           "the entry."},
          {"sf", "Additional Numbers",
           "Shows the number and email for the additional contact that the mouse is over. ¶ You can also click here to "
           "save and exit."},
          {"trash", "Trash Area",
           "Drop additional numbers here to delete. ¶ You can also click here to save and exit."},
          {"s", "Exit Button",
           "Save and exit to main window. ¶ You can also save and exit by clicking in the trash area or the top right "
           "number display box."},
          {"pr", "Print the Notes",
           "Click the left hand side of the button to print in portrait. ¶ Click the right hand side of the button to "
           "print in landscape."},
          {"bl", "", ""},
      });
}

TEST(HelpTables, TheOptionsWindowsTableHoldsEveryItem) {
  // optionsHelp gets the private and common folders with trailing slashes. The "do" body shows
  // both without the slash, and the private one with the home path written as ~.
  expectTable(
      optionsHelp(QDir::homePath() + "/.local/share/Orvane Software/Telvarin_Data/", "/var/lib/telvarin/"),
      {
          {"helpframe", "Quick Help", "Shows help for the item that the mouse is over."},
          {"frame11", "Quick help",
           "When quick help is turned off, the help area on the main window becomes an easy hit minimize button."},
          {"frame5", "Auto-Minimize",
           "Select this option to have the program minimize automatically whenever you dial a number or start an email "
           "from the main window."},
          {"functionframe", "Function Key Activation",
           "You can activate the program by function key. ¶ Choose a key that you do not regularly use in other "
           "programs."},
          {"topoption", "Screen Edge Button",
           "When you want to use the program, you can bring it to the foreground by clicking its icon in the task bar "
           "or by using the desktop's keys for switching windows (Alt+Tab on most desktops). ¶ For a faster method, "
           "select one or more of these buttons and an activation button will appear under the mouse whenever you "
           "touch the selected screen edge(s). ↵ "},
          {"do", "Contact Data Location",
           "Each user has his own private contact data which no other user can access. ¶ Users with administrator "
           "privileges also have access to a common set of contact data. ¶ The common data is shared only by "
           "administrator users. It is not available to limited users. ¶ For backing up purposes, the comon data is "
           "stored in the folder ↵ /var/lib/telvarin ¶ The private data is stored in the folder ↵ "
           "~/.local/share/Orvane Software/Telvarin_Data"},
          {"autostart", "Start with the Desktop",
           "When this is pressed, the program starts hidden in the tray each time you log in to the desktop. ¶ The "
           "same as telvarin --autostart on or off on the command line."},
          {"country", "Numbers Of",
           "The country whose numbers you write without a country code: 020 7946 0018 written in the United Kingdom "
           "is +44 20 7946 0018. ¶ The search finds a number however it is stored, and a number written with a "
           "leading + is dialled through the international prefix."},
          {"dialroad", "Dial Through",
           "The Dial buttons dial through the modem on a serial port, or through your office phone system (SIP). ¶ "
           "Through the phone system, the program first rings your own phone; when you pick it up, your phone calls "
           "the number. ¶ Phone System… sets up the account, your phone and the password, and tests them. The same as "
           "telvarin --phone-setup, --phone-test and --phone-off on the command line."},
          {"directory", "Office Directory",
           "The search also finds your colleagues in the company's directory (LDAP), after your own contacts: with "
           "their numbers and email, to dial, to mail or to copy into a group. ¶ Office Directory… sets up the server, "
           "the search base and the attributes, and a bind name with its password, and tests them. The same as "
           "telvarin --directory-setup, --directory-test and --directory-off on the command line."},
          {"modem", "Telephone Modem Com Port",
           "If you have one telephone line connected to your PC, leave auto-find selected. ¶ If you have more than one "
           "line, auto-find will dial out on the modem connected to the lowest com port number.  ¶ If that is not the "
           "modem you want to dial out on, select the com port for the modem you want to use."},
      });
}

// show returns the item only when the key differs from the last one shown, otherwise nullptr. Only
// the last key is kept, so going f, o, f shows f again. Before any call the last key is empty.
TEST(QuickHelpRule, TheSameKeyAgainLeavesThePanelAsItIs) {
  QuickHelp help(mainWindowHelp());
  EXPECT_EQ(help.lastHelpKey(), QString());
  const HelpItem *find = help.show(QStringLiteral("f"));
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->heading, QStringLiteral("Name Search"));
  EXPECT_EQ(help.show(QStringLiteral("f")), nullptr);
  EXPECT_EQ(help.lastHelpKey(), QStringLiteral("f"));
  ASSERT_NE(help.show(QStringLiteral("o")), nullptr);
  EXPECT_EQ(help.show(QStringLiteral("o")), nullptr);
  ASSERT_NE(help.show(QStringLiteral("f")), nullptr) << "back to an item shown before";
}

// An unknown key returns nullptr but still becomes the last key. "pr" after it counts as a change
// and is shown again.
TEST(QuickHelpRule, AnUnknownKeyChangesNothingButIsRemembered) {
  QuickHelp help(editorHelp());
  ASSERT_NE(help.show(QStringLiteral("pr")), nullptr);
  EXPECT_EQ(help.show(QStringLiteral("nosuchkey")), nullptr);
  EXPECT_EQ(help.lastHelpKey(), QStringLiteral("nosuchkey"));
  EXPECT_NE(help.show(QStringLiteral("pr")), nullptr);
}

// Lookup is case-sensitive: "Modem" finds nothing while "modem" does. Made-up folder paths are
// enough, because only the keys matter here.
TEST(QuickHelpRule, KeysCompareExactlyWithCapitals) {
  const HelpTable table = optionsHelp("/home/u/p/", "/c/");
  QuickHelp help(table);
  EXPECT_EQ(help.show(QStringLiteral("Modem")), nullptr);
  EXPECT_NE(help.show(QStringLiteral("modem")), nullptr);
}

// "bl" gives a real, non-null item whose empty heading and body blank the panel. A nullptr, by
// contrast, leaves the panel as it is.
TEST(QuickHelpRule, TheEmptyItemIsARealItemThatEmptiesThePanel) {
  QuickHelp help(editorHelp());
  const HelpItem *empty = help.show(QStringLiteral("bl"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->heading.isEmpty());
  EXPECT_TRUE(empty->body.isEmpty());
}
