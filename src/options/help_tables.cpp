/*
 * Builds the quick-help tables that pair a short key with a title and a body, all translated in
 * the "QuickHelp" context. The main-window and editor tables are function-local statics, so they
 * are built and translated once, on the first call, and the same object is returned after that.
 * The options table is built again on each call, because its bodies hold the caller's data
 * folders, any warnings about the mounts those folders sit on, and notes that depend on the
 * running desktop. The Wayland check in gettingStarted and waylandEdgeNote chooses between two
 * wordings wherever a function key, a screen edge or the pointer cannot reach the program.
 */
#include "options/help_tables.h"

#include "platform/desktop/desktop_session.h"
#include "store/shared_folder_warning.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSystemTrayIcon>

// Each body's line breaks are CR LF: a blank line between paragraphs, a
// single break inside one, as the panel shows them.

namespace {

// On a Wayland desktop the function key and the screen edges do not reach
// the program: the way up is a shortcut of the desktop's own.
QString gettingStarted() {
  // Outside Wayland the function key, the screen edge and the modem port are offered in Options.
  // Both wordings share their first two paragraphs, so a change to one usually belongs in the
  // other too.
  if (!platform::isWaylandSession())
    return QCoreApplication::translate("QuickHelp",
                                       "Click a name slot to add a contact.\r\n\r\n"
                                       "Tray menu, Import: contacts from a vCard or CSV file.\r\n\r\n"
                                       "Options: a function key or screen edge that brings this window up, and "
                                       "the modem port or the phone system to dial through.");
  // Under Wayland the body points to a desktop shortcut that runs the program with --toggle
  // instead. It also drops "port" from the modem wording, since the edge and key options it went
  // with are not offered here.
  return QCoreApplication::translate("QuickHelp",
                                     "Click a name slot to add a contact.\r\n\r\n"
                                     "Tray menu, Import: contacts from a vCard or CSV file.\r\n\r\n"
                                     "A keyboard shortcut of the desktop that runs telvarin --toggle brings this "
                                     "window up.\r\n\r\n"
                                     "Options: the modem or the phone system to dial through.");
}

} // namespace

// The table is a static built on the first call; C++ makes that first construction happen once
// even if two threads call at the same moment. Every later call returns a reference to the same
// table, and that reference stays valid until the program ends.
const HelpTable &mainWindowHelp() {
  // Each translate call runs only during this one-time construction. Texts therefore stay in the
  // language loaded when this function first runs, and gettingStarted's Wayland check is also made
  // only once. "p1" and "p", and "d" and "dp", share a title but carry different bodies, so the
  // key a caller asks for chooses the body.
  static const HelpTable table{
      {QStringLiteral("h"), QCoreApplication::translate("QuickHelp", "Quick Help"),
       QCoreApplication::translate("QuickHelp", "Shows help for the item the mouse is over.\r\n\r\n")},
      {QStringLiteral("cc"), QCoreApplication::translate("QuickHelp", "Reminders"),
       QCoreApplication::translate(
           "QuickHelp",
           "Shows the number and email for the contact that the mouse is over plus the start of any notes.\r\n\r\n")},
      {QStringLiteral("p1"), QCoreApplication::translate("QuickHelp", "Contact Name"),
       QCoreApplication::translate(
           "QuickHelp", "Click to add or edit a contact.\r\n\r\nDrag to move or delete.\r\n\r\nRight Drag to copy.")},
      {QStringLiteral("p"), QCoreApplication::translate("QuickHelp", "Contact Name"),
       QCoreApplication::translate("QuickHelp", "Click to add or edit a contact.\r\n\r\n")},
      {QStringLiteral("1h"), QCoreApplication::translate("QuickHelp", "Group Name"),
       QCoreApplication::translate(
           "QuickHelp", "Click to name or re-name group.\r\n\r\nDrag to trash to delete all contacts in group.\r\nDrag "
                        "to another group name to switch columns.\r\n\r\nRight click to change group.\r\n\r\nThere are "
                        "100 groups. You can display any three at one time.")},
      {QStringLiteral("d"), QCoreApplication::translate("QuickHelp", "Dial Button"),
       QCoreApplication::translate("QuickHelp", "Lift the handset and click here to dial this contact.")},
      // The same button with the phone system chosen in Options.
      {QStringLiteral("dp"), QCoreApplication::translate("QuickHelp", "Dial Button"),
       QCoreApplication::translate("QuickHelp", "Click here: the phone system rings your own phone first. Pick it "
                                                "up, and it calls this contact.")},
      {QStringLiteral("e"), QCoreApplication::translate("QuickHelp", "Email Button"),
       QCoreApplication::translate("QuickHelp", "Start an email to this contact.")},
      {QStringLiteral("tr"), QCoreApplication::translate("QuickHelp", "Trash Area"),
       QCoreApplication::translate("QuickHelp", "Drag contacts or groups here to delete.\r\n\r\n")},
      {QStringLiteral("f"), QCoreApplication::translate("QuickHelp", "Name Search"),
       QCoreApplication::translate("QuickHelp", "Click to search for a contact name.\r\n\r\nShortcut key = Space Bar."
                                                "\r\nAlso Ctrl+F or Alt+F.")},
      {QStringLiteral("g"), QCoreApplication::translate("QuickHelp", "Number/Address Change"),
       QCoreApplication::translate("QuickHelp", "If a number or address changes and it is listed more than once in the "
                                                "program, change it here to update all entries.\r\n\r\n"
                                                "Shortcut key = Ctrl+G or Alt+N.")},
      {QStringLiteral("o"), QCoreApplication::translate("QuickHelp", "Options"),
       QCoreApplication::translate(
           "QuickHelp",
           "Choose a hot key or screen edge button to activate.\r\n\r\nSet auto-minimize and select modem comport."
           "\r\n\r\nShortcut key = Ctrl+O or Alt+O.")},
      {QStringLiteral("u"), QCoreApplication::translate("QuickHelp", "Upgrades"),
       QCoreApplication::translate("QuickHelp", "Click here to check you have the latest version.\r\n\r\n"
                                                "Shortcut key = Alt+U.")},
      // The panel's own help while the columns show no contact yet.
      {QStringLiteral("start"), QCoreApplication::translate("QuickHelp", "Getting Started"), gettingStarted()},
      // Shown while the keyboard moves over the names.
      {QStringLiteral("keys"), QCoreApplication::translate("QuickHelp", "Keyboard"),
       QCoreApplication::translate("QuickHelp",
                                   "Arrows, Home, End, Page Up/Down: move.\r\nEnter or F2: add or edit.\r\n"
                                   "Ctrl+D: dial.  Ctrl+E: email.\r\nCtrl+C: copy.  Delete: delete.\r\n"
                                   "Ctrl+Shift+Arrow: move the contact.\r\nSpace: name search.")},
  };
  // Returns the static itself, so the table is never copied.
  return table;
}

// Follows the same build-once pattern as mainWindowHelp: translated on the first call, then the
// same reference is returned every time.
const HelpTable &editorHelp() {
  // Some keys here ("keys", "e", "d") also appear in the main-window table with different bodies,
  // so the two tables are separate namespaces. The last entry, "bl", has an empty title and body
  // that are never passed through translate.
  static const HelpTable table{
      {QStringLiteral("help"), QCoreApplication::translate("QuickHelp", "Quick Help"),
       QCoreApplication::translate(
           "QuickHelp", "Shows help for the item the mouse is over.\r\n\r\nAfter entering the contact details below, "
                        "you can dial or email from here and keep notes.\r\n\r\nThe number and email you enter below "
                        "are the ones you can use directly from the main window.\r\n\r\nYou can enter other numbers in "
                        "the slots on the right and dial or email them from here.")},
      {QStringLiteral("contact"), QCoreApplication::translate("QuickHelp", "Contact Name"),
       QCoreApplication::translate("QuickHelp", "Enter or edit the contact name here.\r\n\r\nThe contact name is what "
                                                "is shown in the main window.\r\n\r\n")},
      {QStringLiteral("number"), QCoreApplication::translate("QuickHelp", "Phone Number"),
       QCoreApplication::translate(
           "QuickHelp",
           "Numbers can be formatted with spaces,dashes or brackets\r\n\r\nInternational dialing codes must be entered "
           "in full, ie 001 not +1\r\n\r\nIf you need a delay to get an outside line, use one or more commas - One "
           "comma = 2 seconds approx.\r\n\r\nExamples\r\n9,234 234 2345\r\n(234) 234 2345\r\n234-234-2345")},
      {QStringLiteral("em"), QCoreApplication::translate("QuickHelp", "Email Address"),
       QCoreApplication::translate("QuickHelp", "If the contact has an email address, enter it here.")},
      {QStringLiteral("email"), QCoreApplication::translate("QuickHelp", "Email Button"),
       QCoreApplication::translate("QuickHelp", "Start an email to this contact.")},
      {QStringLiteral("e"), QCoreApplication::translate("QuickHelp", "Email Button"),
       QCoreApplication::translate("QuickHelp", "Start an email to this email address.")},
      {QStringLiteral("d"), QCoreApplication::translate("QuickHelp", "Dial Button"),
       QCoreApplication::translate("QuickHelp", "Lift the handset and click here to dial.")},
      {QStringLiteral("dial"), QCoreApplication::translate("QuickHelp", "Dial Button"),
       QCoreApplication::translate("QuickHelp", "Lift the handset and click here to dial this number.")},
      {QStringLiteral("color"), QCoreApplication::translate("QuickHelp", "Highlight Color"),
       QCoreApplication::translate("QuickHelp", "Select color to highlight the contact name on the main window.")},
      {QStringLiteral("txt"), QCoreApplication::translate("QuickHelp", "Freehand Notes"),
       QCoreApplication::translate("QuickHelp", "Keep any information you need about the contact here.\r\n\r\n")},
      {QStringLiteral("ss"), QCoreApplication::translate("QuickHelp", "Additional Contacts"),
       QCoreApplication::translate(
           "QuickHelp",
           "Click to add or edit.\r\n\r\nDrag to move or delete.\r\n\r\nYou can use these slots for other numbers for "
           "the main contact.\r\n\r\nYou can also add numbers that you might want to call while keeping notes on this "
           "contact.\r\n\r\nTo move or copy to another main contact screen, use right click menu.")},
      {QStringLiteral("keys"), QCoreApplication::translate("QuickHelp", "Keyboard"),
       QCoreApplication::translate("QuickHelp",
                                   "Arrows, Home, End, Page Up/Down: move.\r\nEnter or F2: add or edit.\r\n"
                                   "Ctrl+D: dial.  Ctrl+E: email.\r\nCtrl+X: cut.  Ctrl+C: copy.  Ctrl+V: paste.\r\n"
                                   "Delete: delete.  Menu: the menu.\r\nCtrl+Shift+Up/Down: move the entry.")},
      {QStringLiteral("sf"), QCoreApplication::translate("QuickHelp", "Additional Numbers"),
       QCoreApplication::translate("QuickHelp", "Shows the number and email for the additional contact that the mouse "
                                                "is over.\r\n\r\nYou can also click here to save and exit.")},
      {QStringLiteral("trash"), QCoreApplication::translate("QuickHelp", "Trash Area"),
       QCoreApplication::translate(
           "QuickHelp", "Drop additional numbers here to delete.\r\n\r\nYou can also click here to save and exit.")},
      {QStringLiteral("s"), QCoreApplication::translate("QuickHelp", "Exit Button"),
       QCoreApplication::translate("QuickHelp", "Save and exit to main window.\r\n\r\nYou can also save and exit by "
                                                "clicking in the trash area or the top right number display box.")},
      {QStringLiteral("pr"), QCoreApplication::translate("QuickHelp", "Print the Notes"),
       QCoreApplication::translate("QuickHelp",
                                   "Click the left hand side of the button to print in portrait.\r\n\r\nClick the "
                                   "right hand side of the button to print in landscape.")},
      {QStringLiteral("bl"), QStringLiteral(""), QStringLiteral("")},
  };
  // Returns the static, so callers may keep the reference for as long as the program runs.
  return table;
}

namespace {

// A folder as the user would type it: the home folder as "~", no closing "/".
QString shownFolder(QString folder) {
  // A closing "/" is dropped only when something comes before it, so the root folder "/" stays as
  // it is. For example, "/srv/contacts/" becomes "/srv/contacts".
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  // The home folder is read on each call, so the options help follows the current value of
  // QDir::homePath().
  const QString home = QDir::homePath();
  // The "/" added after home means only folders inside home are shortened. With home "/home/u",
  // the folder "/home/u/data" becomes "~/data", while "/home/u2/data" and "/home/u" itself are
  // left as they are. The size check keeps a home of "/" from turning every absolute path into
  // "~".
  if (home.size() > 1 && folder.startsWith(home + QLatin1Char('/')))
    folder.replace(0, home.size(), QStringLiteral("~"));
  // The result is meant for display only. Paths are still read through the original argument, and
  // this copy is never used to open a file.
  return folder;
}

// A folder on a mount that cannot keep two machines apart is said under
// the folders, in a line each.
QString sharedFolderWarnings(const QString &commonFolder, const QString &privateFolder) {
  // Empty when neither folder is on such a mount, so appending it to the data-location body then
  // changes nothing.
  QString said;
  // An empty string from mountKeepingLocksHere means no warning. Otherwise the returned text is
  // put into the sentence as the kind of mount. Each warning starts with a CR LF pair, which
  // places it as its own paragraph under the folder lines.
  if (const QString mount = mountKeepingLocksHere(commonFolder); !mount.isEmpty())
    said += QStringLiteral("\r\n\r\n") +
            QCoreApplication::translate("QuickHelp", "The common data is on a %1 mount: two machines cannot be kept "
                                                     "from writing it at once.")
                .arg(mount);
  // The private folder is checked on its own, so both warnings appear when both folders qualify.
  // The common warning always comes first.
  if (const QString mount = mountKeepingLocksHere(privateFolder); !mount.isEmpty())
    said += QStringLiteral("\r\n\r\n") +
            QCoreApplication::translate("QuickHelp", "The private data is on a %1 mount: two machines cannot be kept "
                                                     "from writing it at once.")
                .arg(mount);
  // Holds zero, one or two paragraphs, in the order common then private.
  return said;
}

// On a Wayland desktop the pointer reaches the program only over its own
// windows, so no screen edge can bring it up.
QString waylandEdgeNote() {
  // Outside Wayland this returns an empty string, so appending it to the screen-edge body leaves
  // that body unchanged.
  if (!platform::isWaylandSession()) return {};
  // Starts with a single CR LF. Because the screen-edge body already ends in one, the note lands
  // right after a line break at the end of that paragraph rather than as a new paragraph.
  return QCoreApplication::translate("QuickHelp",
                                     "\r\nNot available on this Wayland desktop: set a keyboard shortcut in the "
                                     "desktop's settings that runs telvarin --toggle instead.");
}

// A desktop without a tray (GNOME without an extension) shows the program
// on the task bar instead; the user is told how the icon comes back.
QString noTrayNote() {
  // Only a running window system can say whether it has a tray.
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || QSystemTrayIcon::isSystemTrayAvailable())
    return {};
  // Reached only under a running QGuiApplication whose desktop reports no tray. With no
  // application object, or only a plain QCoreApplication, the qobject_cast yields null and the
  // function returns empty before QSystemTrayIcon is asked. The note starts a new paragraph at the
  // end of the autostart body.
  return QCoreApplication::translate("QuickHelp",
                                     "\r\n\r\nThis desktop shows no tray, so the program waits on the task bar "
                                     "instead. A tray extension (on GNOME: AppIndicator and KStatusNotifierItem "
                                     "Support) brings its icon back.");
}

} // namespace

// The table is returned by value and rebuilt on every call. So the folders, the mount checks, the
// Wayland check and the tray check reflect the moment of the call, and the texts follow the
// currently loaded translation. Note the parameter order: the private folder comes first here, but
// the common folder comes first inside.
HelpTable optionsHelp(const QString &privateFolder, const QString &commonFolder) {
  // In the "do" body, %1 is the common folder and %2 the private one. The two-argument arg fills
  // both in one pass, so a "%1" inside a folder name is not substituted again. The mount warnings
  // are appended after arg, so a "%" in their text is left alone.
  return HelpTable{
      {QStringLiteral("helpframe"), QCoreApplication::translate("QuickHelp", "Quick Help"),
       QCoreApplication::translate("QuickHelp", "Shows help for the item that the mouse is over.")},
      {QStringLiteral("frame11"), QCoreApplication::translate("QuickHelp", "Quick help"),
       QCoreApplication::translate(
           "QuickHelp",
           "When quick help is turned off, the help area on the main window becomes an easy hit minimize button.")},
      {QStringLiteral("frame5"), QCoreApplication::translate("QuickHelp", "Auto-Minimize"),
       QCoreApplication::translate("QuickHelp", "Select this option to have the program minimize automatically "
                                                "whenever you dial a number or start an email from the main window.")},
      {QStringLiteral("functionframe"), QCoreApplication::translate("QuickHelp", "Function Key Activation"),
       QCoreApplication::translate("QuickHelp", "You can activate the program by function key.\r\n\r\nChoose a key "
                                                "that you do not regularly use in other programs.")},
      {QStringLiteral("topoption"), QCoreApplication::translate("QuickHelp", "Screen Edge Button"),
       QCoreApplication::translate(
           "QuickHelp", "When you want to use the program, you can bring it to the foreground by clicking its icon in "
                        "the task bar or by using the desktop's keys for switching windows (Alt+Tab on most "
                        "desktops).\r\n\r\nFor a faster method, select one or more of these buttons and an activation "
                        "button will appear under the mouse whenever you touch the selected screen edge(s).\r\n") +
           waylandEdgeNote()},
      {QStringLiteral("do"), QCoreApplication::translate("QuickHelp", "Contact Data Location"),
       QCoreApplication::translate(
           "QuickHelp",
           "Each user has his own private contact data which no other user can access.\r\n\r\nUsers with administrator "
           "privileges also have access to a common set of contact data.\r\n\r\nThe common data is shared only by "
           "administrator users. It is not available to limited users.\r\n\r\nFor backing up purposes, the comon data "
           "is stored in the folder\r\n%1\r\n\r\nThe private data is stored in the folder\r\n%2")
               .arg(shownFolder(commonFolder), shownFolder(privateFolder)) +
           sharedFolderWarnings(commonFolder, privateFolder)},
      {QStringLiteral("autostart"), QCoreApplication::translate("QuickHelp", "Start with the Desktop"),
       QCoreApplication::translate(
           "QuickHelp", "When this is pressed, the program starts hidden in the tray each time you log in to the "
                        "desktop.\r\n\r\nThe same as telvarin --autostart on or off on the command line.") +
           noTrayNote()},
      {QStringLiteral("country"), QCoreApplication::translate("QuickHelp", "Numbers Of"),
       QCoreApplication::translate(
           "QuickHelp",
           "The country whose numbers you write without a country code: 020 7946 0018 written in the United "
           "Kingdom is +44 20 7946 0018.\r\n\r\nThe search finds a number however it is stored, and a number "
           "written with a leading + is dialled through the international prefix.")},
      {QStringLiteral("dialroad"), QCoreApplication::translate("QuickHelp", "Dial Through"),
       QCoreApplication::translate(
           "QuickHelp",
           "The Dial buttons dial through the modem on a serial port, or through your office phone system "
           "(SIP).\r\n\r\nThrough the phone system, the program first rings your own phone; when you pick it up, your "
           "phone calls the number.\r\n\r\nPhone System… sets up the account, your phone and the password, and tests "
           "them. The same as telvarin --phone-setup, --phone-test and --phone-off on the command line.")},
      {QStringLiteral("directory"), QCoreApplication::translate("QuickHelp", "Office Directory"),
       QCoreApplication::translate(
           "QuickHelp",
           "The search also finds your colleagues in the company's directory (LDAP), after your own "
           "contacts: with their numbers and email, to dial, to mail or to copy into a group.\r\n\r\nOffice "
           "Directory… sets up the server, the search base and the attributes, and a bind name with its password, "
           "and tests them. The same as telvarin --directory-setup, --directory-test and --directory-off on the "
           "command line.")},
      {QStringLiteral("modem"), QCoreApplication::translate("QuickHelp", "Telephone Modem Com Port"),
       QCoreApplication::translate(
           "QuickHelp",
           "If you have one telephone line connected to your PC, leave auto-find selected.\r\n\r\nIf you have more "
           "than one line, auto-find will dial out on the modem connected to the lowest com port number. \r\n\r\nIf "
           "that is not the modem you want to dial out on, select the com port for the modem you want to use.")},
  };
}
