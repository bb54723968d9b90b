#pragma once
// The program's command line. With no argument it starts as it always has;
// the options serve the desktop: the menu, autostart and phone links.

#include <string>
#include <vector>

struct CommandLine {
  enum class Action {
    Run,
    Help,
    Version,
    Autostart,
    Dial,
    Export,
    Import,
    RestoreSnapshot,
    SyncNow,
    SyncSetup,
    PhoneSetup,
    PhoneTest,
    PhoneOff,
    DirectorySetup,
    DirectoryTest,
    DirectoryOff,
    Show,
    Toggle,
    Wrong
  };
  Action action = Action::Run;
  bool autostartOn = false;     // Autostart: on or off
  std::string dialArgument;     // Dial: the number or the tel:/callto: link
  bool dialIsLink = false;      // Dial: dialArgument is a link
  std::string exchangeFile;     // Export, Import: the vCard or CSV file
  std::vector<int> groups;      // Export: the groups (0-99), none for all; Import: the first group
  bool vcard3 = false;          // Export: vCard 3.0 for older programs
  std::string snapshot;         // RestoreSnapshot: the snapshot's day (yyyy-mm-dd)
  std::string syncUrl;          // SyncSetup: the address book's address
  std::string syncUser;         // SyncSetup: the user name
  bool syncCommon = false;      // SyncSetup: the common data set follows it
  bool allowMassDelete = false; // SyncNow: remove what the address book lost, however much
  bool syncReport = false;      // SyncNow: the report for the running program, as JSON
  std::string phoneAccount;     // PhoneSetup: the account's SIP address
  std::string phone;            // PhoneSetup: the user's phone's SIP address
  std::string phoneUser;        // PhoneSetup: the user name, when not the account's
  std::string phoneProxy;       // PhoneSetup: an outbound proxy
  std::string phoneTransport;   // PhoneSetup: udp, tcp or tls (udp when not given)
  std::string directoryServer;  // DirectorySetup: ldap://HOST[:PORT] or ldaps://HOST[:PORT]
  std::string directoryBase;    // DirectorySetup: the search base
  std::string directoryBind;    // DirectorySetup: the bind name; anonymous when empty
  bool directoryStartTls = false;
  std::string directoryAttributes; // DirectorySetup: inetorgperson (when not given) or windows
  std::string directoryTrust;      // DirectorySetup: the fingerprint of a certificate to trust
  std::string error;               // Wrong: what was wrong
};

// `arguments` without the program's own name.
CommandLine parseCommandLine(const std::vector<std::string> &arguments);

// Whether what `command` asks for needs a display: starting the program and
// handing a number over do; the options answered on the terminal do not.
bool needsDisplay(const CommandLine &command);

// What --help prints; also printed after a wrong command line.
std::string usageText();
// What a wrong command line is told: its complaint and where the usage is,
// on one line.
std::string wrongCommandLineText(const std::string &error);

// Exit codes of a start that only answers its command line.
constexpr int kExitWrongCommandLine = 2;
constexpr int kExitRefused = 1;
