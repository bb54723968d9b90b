/*
 * Turns the program's arguments into one CommandLine. parseCommandLine tests the first argument
 * against each option in turn and reads option values through optionWithValue. The rest of
 * --export, --import, --sync-setup, --phone-setup and --directory-setup goes to its own parser,
 * which walks what follows and fills that action's fields. Any problem ends parsing at once with a
 * CommandLine whose action is Wrong and whose error holds the complaint. needsDisplay sorts the
 * parsed actions into those that go on to the window and those answered on the terminal, and
 * usageText and wrongCommandLineText supply the help and the one-line complaint.
 */
#include "startup/command_line.h"

#include "dialing/phone_link.h"
#include "ui/program_language.h"

#include <optional>

namespace {

// Every failure leaves through here; all other fields keep their defaults, so callers need only
// look at action and error.
CommandLine wrong(std::string error) {
  CommandLine c;
  c.action = CommandLine::Action::Wrong;
  c.error = std::move(error);
  return c;
}

// A message of the command line in the desktop's language, with `value`
// (an option or an argument as given) in place of %1.
std::string said(const char *text, const std::string &value = {}) {
  // language::text looks the English source up in the CommandLine context; the QT_TRANSLATE_NOOP
  // marks around the callers' texts only let the translation tools find them and hand the source
  // on unchanged.
  QString message = language::text("CommandLine", text);
  // arg is only called while the text still holds %1, because QString::arg on a text without a
  // placeholder only warns; a translation may therefore leave the value out.
  if (message.contains(QStringLiteral("%1"))) message = message.arg(QString::fromStdString(value));
  return message.toStdString();
}

// "--name VALUE" or "--name=VALUE" at the front of `arguments`; how many
// arguments it took, or 0 when the first is not that option.
std::size_t optionWithValue(const std::vector<std::string> &arguments, const std::string &name,
                            std::optional<std::string> &value) {
  // Callers pass a non-empty list, as front() needs. "--group 3" sets value to 3 and takes 2;
  // "--group=3" takes 1; a lone "--group" at the end takes 1 and leaves value unset, so callers
  // can tell a missing value from an empty one such as "--group=".
  const std::string &first = arguments.front();
  if (first == name) {
    // The next argument is taken whatever it is, even another option; callers that must refuse a
    // value like "--base" test for a leading "--" themselves.
    if (arguments.size() > 1) value = arguments[1];
    return arguments.size() > 1 ? 2 : 1;
  }
  // rfind at position 0 is a starts-with test; the "=" keeps "--groups" or "--group-x" from
  // matching "--group".
  if (first.rfind(name + "=", 0) == 0) {
    value = first.substr(name.size() + 1);
    return 1;
  }
  return 0;
}

// A group as the group picker numbers it (1-100), or nothing.
std::optional<int> groupNumber(const std::string &text) {
  // At most three digits, so stoi can neither overflow nor throw; a sign, a space or an empty text
  // is refused here.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int shown = std::stoi(text);
  if (shown < 1 || shown > 100) return std::nullopt;
  // Shown numbers start at 1, stored ones at 0: "1" gives 0, "100" gives 99, "007" gives 6, while
  // "0" and "101" fail above.
  return shown - 1;
}

// --export FILE [--group N ...] [--vcard-3] and --import FILE [--group N].
CommandLine parseExchange(const std::vector<std::string> &arguments, CommandLine::Action action,
                          const std::string &file) {
  const bool exporting = action == CommandLine::Action::Export;
  const std::string option = exporting ? "--export" : "--import";
  // A missing file arrives as an empty text; one starting with "--" means the next option was
  // swallowed as the value, as in "--export --group 2".
  if (file.empty() || file.rfind("--", 0) == 0)
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "%1 takes a file name"), option));
  CommandLine c;
  c.action = action;
  c.exchangeFile = file;
  // Each pass looks at the remaining arguments through a copy, so optionWithValue can use front(),
  // and the index moves on by what was taken. Example: "--group 2 --group=5 --vcard-3" gives
  // groups {1, 4} and vcard3 true.
  for (std::size_t i = 0; i < arguments.size();) {
    std::vector<std::string> rest(arguments.begin() + std::ptrdiff_t(i), arguments.end());
    std::optional<std::string> value;
    if (const std::size_t used = optionWithValue(rest, "--group", value)) {
      // A --group with nothing after it gives no value and draws the same complaint as a bad
      // number.
      const std::optional<int> group = value ? groupNumber(*value) : std::nullopt;
      if (!group) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--group takes a group number from 1 to 100")));
      // An import fills from one starting group, so a second --group is refused; an export keeps
      // every group given, repeats included.
      if (!exporting && !c.groups.empty())
        return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--import takes one --group")));
      c.groups.push_back(*group);
      i += used;
    } else if (exporting && rest.front() == "--vcard-3") {
      c.vcard3 = true;
      ++i;
    } else {
      return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), rest.front()));
    }
  }
  return c;
}

// --sync-setup URL --user NAME [--common]
CommandLine parseSyncSetup(const std::vector<std::string> &arguments, const std::string &url) {
  if (url.empty() || url.rfind("--", 0) == 0)
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--sync-setup takes the address book's address")));
  CommandLine c;
  c.action = CommandLine::Action::SyncSetup;
  c.syncUrl = url;
  for (std::size_t i = 0; i < arguments.size();) {
    std::vector<std::string> rest(arguments.begin() + std::ptrdiff_t(i), arguments.end());
    std::optional<std::string> value;
    if (const std::size_t used = optionWithValue(rest, "--user", value)) {
      // "--user=" or a trailing --user is refused; a later --user replaces an earlier one.
      if (!value || value->empty()) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--user takes a user name")));
      c.syncUser = *value;
      i += used;
    } else if (rest.front() == "--common") {
      c.syncCommon = true;
      ++i;
    } else {
      return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), rest.front()));
    }
  }
  // Checked after the loop, because --user may stand anywhere after the URL.
  if (c.syncUser.empty()) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--sync-setup needs --user")));
  return c;
}

// --phone-setup ACCOUNT --phone PHONE [--user NAME] [--proxy URI] [--transport udp|tcp|tls]
CommandLine parsePhoneSetup(const std::vector<std::string> &arguments, const std::string &account) {
  if (account.empty() || account.rfind("--", 0) == 0) return wrong("--phone-setup takes the account's SIP address");
  CommandLine c;
  c.action = CommandLine::Action::PhoneSetup;
  c.phoneAccount = account;
  for (std::size_t i = 0; i < arguments.size();) {
    std::vector<std::string> rest(arguments.begin() + std::ptrdiff_t(i), arguments.end());
    std::optional<std::string> value;
    std::size_t used = 0;
    std::string *field = nullptr;
    // Each option name is paired with the field it fills; the first name that optionWithValue
    // matches picks the field, used keeps how many arguments it took, and a repeated option
    // replaces the earlier value.
    for (auto [name, target] : {std::pair{"--phone", &c.phone},
                                {"--user", &c.phoneUser},
                                {"--proxy", &c.phoneProxy},
                                {"--transport", &c.phoneTransport}})
      if ((used = optionWithValue(rest, name, value)) != 0) {
        // Each of these values must be present, non-empty and not another option: "--proxy --phone
        // 201" is refused instead of setting the proxy to "--phone".
        if (!value || value->empty() || value->rfind("--", 0) == 0) return wrong(std::string(name) + " takes a value");
        field = target;
        break;
      }
    // field stays null only when no name matched, so value is always set when the next line reads
    // it.
    if (!field) return wrong("unexpected argument " + rest.front());
    *field = *value;
    i += used;
  }
  // Required options and the transport are checked after the loop, since the options may come in
  // any order; an empty transport means none was given.
  if (c.phone.empty()) return wrong("--phone-setup needs --phone");
  if (!c.phoneTransport.empty() && c.phoneTransport != "udp" && c.phoneTransport != "tcp" && c.phoneTransport != "tls")
    return wrong("--transport takes udp, tcp or tls");
  return c;
}

// --directory-setup SERVER --base BASE [--bind NAME] [--starttls]
//                   [--attributes inetorgperson|windows] [--trust FINGERPRINT]
CommandLine parseDirectorySetup(const std::vector<std::string> &arguments, const std::string &server) {
  if (server.empty() || server.rfind("--", 0) == 0)
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--directory-setup takes the server (ldap://HOST)")));
  CommandLine c;
  c.action = CommandLine::Action::DirectorySetup;
  c.directoryServer = server;
  for (std::size_t i = 0; i < arguments.size();) {
    std::vector<std::string> rest(arguments.begin() + std::ptrdiff_t(i), arguments.end());
    // --starttls counts once; a second one matches no value option below and is refused as an
    // unexpected argument.
    if (rest.front() == "--starttls" && !c.directoryStartTls) {
      c.directoryStartTls = true;
      ++i;
      continue;
    }
    std::optional<std::string> value;
    std::size_t used = 0;
    std::string *field = nullptr;
    for (auto [name, target] : {std::pair{"--base", &c.directoryBase},
                                {"--bind", &c.directoryBind},
                                {"--attributes", &c.directoryAttributes},
                                {"--trust", &c.directoryTrust}})
      if ((used = optionWithValue(rest, name, value)) != 0) {
        // The option's name fills %1, so one translated text serves all four options.
        if (!value || value->empty() || value->rfind("--", 0) == 0)
          return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "%1 takes a value"), name));
        field = target;
        break;
      }
    if (!field) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), rest.front()));
    *field = *value;
    i += used;
  }
  // As with --user above, --base is required but may come anywhere, so it is checked only after
  // every argument is read.
  if (c.directoryBase.empty()) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--directory-setup needs --base")));
  // Only the two attribute sets named in the usage pass; empty means none was given.
  if (!c.directoryAttributes.empty() && c.directoryAttributes != "inetorgperson" && c.directoryAttributes != "windows")
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--attributes takes inetorgperson or windows")));
  return c;
}

} // namespace

// An empty list is a plain start: the default CommandLine, whose action is Run.
CommandLine parseCommandLine(const std::vector<std::string> &arguments) {
  if (arguments.empty()) return {};
  const std::string &first = arguments.front();
  CommandLine c;
  // Each else-if that calls optionWithValue assigns used while it is tested and leaves 0 when it
  // fails, so the branches matched by plain comparison after such a test set used back to 1
  // themselves.
  std::size_t used = 1;
  std::optional<std::string> value;
  if (first == "--help" || first == "-h") {
    c.action = CommandLine::Action::Help;
  } else if (first == "--version") {
    c.action = CommandLine::Action::Version;
  } else if ((used = optionWithValue(arguments, "--autostart", value)) != 0) {
    // Only the exact words pass: "--autostart=on" and "--autostart on" both give autostartOn true,
    // while "--autostart ON" is refused.
    if (!value || (*value != "on" && *value != "off"))
      return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--autostart takes on or off")));
    c.action = CommandLine::Action::Autostart;
    c.autostartOn = *value == "on";
  } else if ((used = optionWithValue(arguments, "--dial", value)) != 0) {
    // Only a missing number is refused here; "--dial=" hands on an empty text.
    if (!value) return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--dial takes a phone number")));
    c.action = CommandLine::Action::Dial;
    c.dialArgument = *value;
  } else if ((used = optionWithValue(arguments, "--export", value)) != 0 ||
             (used = optionWithValue(arguments, "--import", value)) != 0) {
    // Both options share used and value, and || stops at the first match, so the action is read
    // off the first argument's start: "--import=a.csv" gives Import.
    const auto action = first.rfind("--export", 0) == 0 ? CommandLine::Action::Export : CommandLine::Action::Import;
    // This branch and the other delegating ones return the sub-parser's result directly, since
    // that parser consumes every remaining argument; the trailing-argument check at the end does
    // not apply to them.
    return parseExchange(std::vector<std::string>(arguments.begin() + std::ptrdiff_t(used), arguments.end()), action,
                         value.value_or(std::string()));
  } else if ((used = optionWithValue(arguments, "--restore-snapshot", value)) != 0) {
    // The day's yyyy-mm-dd form is not checked here; only a missing, empty or option-like value is
    // refused.
    if (!value || value->empty() || value->rfind("--", 0) == 0)
      return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "--restore-snapshot takes a day (yyyy-mm-dd)")));
    c.action = CommandLine::Action::RestoreSnapshot;
    c.snapshot = *value;
  } else if (first == "--sync-now") {
    used = 1;
    c.action = CommandLine::Action::SyncNow;
    // Each flag counts once and the loop stops at anything else, which the check after the chain
    // reports: "--sync-now --report --report" stops at used 2 and names the second --report.
    for (; used < arguments.size(); ++used) {
      if (arguments[used] == "--allow-mass-delete" && !c.allowMassDelete) c.allowMassDelete = true;
      else if (arguments[used] == "--report" && !c.syncReport) c.syncReport = true;
      else break;
    }
  } else if ((used = optionWithValue(arguments, "--sync-setup", value)) != 0) {
    return parseSyncSetup(std::vector<std::string>(arguments.begin() + std::ptrdiff_t(used), arguments.end()),
                          value.value_or(std::string()));
  } else if ((used = optionWithValue(arguments, "--phone-setup", value)) != 0) {
    return parsePhoneSetup(std::vector<std::string>(arguments.begin() + std::ptrdiff_t(used), arguments.end()),
                           value.value_or(std::string()));
  } else if (first == "--phone-test") {
    used = 1;
    c.action = CommandLine::Action::PhoneTest;
  } else if (first == "--phone-off") {
    used = 1;
    c.action = CommandLine::Action::PhoneOff;
  } else if ((used = optionWithValue(arguments, "--directory-setup", value)) != 0) {
    return parseDirectorySetup(std::vector<std::string>(arguments.begin() + std::ptrdiff_t(used), arguments.end()),
                               value.value_or(std::string()));
  } else if (first == "--directory-test") {
    used = 1;
    c.action = CommandLine::Action::DirectoryTest;
  } else if (first == "--directory-off") {
    used = 1;
    c.action = CommandLine::Action::DirectoryOff;
  } else if (first == "--show") {
    used = 1;
    c.action = CommandLine::Action::Show;
  } else if (first == "--toggle") {
    used = 1;
    c.action = CommandLine::Action::Toggle;
  } else if (isPhoneLink(first)) {
    used = 1;
    c.action = CommandLine::Action::Dial;
    c.dialArgument = first;
    c.dialIsLink = true;
  } else {
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), first));
  }
  // Reached only by actions with a fixed count of arguments: "--dial 123 456" leaves used at 2 and
  // reports 456.
  if (arguments.size() > used)
    return wrong(said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), arguments[used]));
  return c;
}

bool needsDisplay(const CommandLine &command) {
  // Every Action is listed without a default; the return after the switch is reached only by a
  // value outside the enumerators.
  switch (command.action) {
  case CommandLine::Action::Run:
  case CommandLine::Action::Show:
  case CommandLine::Action::Toggle:
  case CommandLine::Action::Dial: return true;
  case CommandLine::Action::Help:
  case CommandLine::Action::Version:
  case CommandLine::Action::Autostart:
  case CommandLine::Action::Export:
  case CommandLine::Action::Import:
  case CommandLine::Action::RestoreSnapshot:
  case CommandLine::Action::SyncNow:
  case CommandLine::Action::SyncSetup:
  case CommandLine::Action::PhoneSetup:
  case CommandLine::Action::PhoneTest:
  case CommandLine::Action::PhoneOff:
  case CommandLine::Action::DirectorySetup:
  case CommandLine::Action::DirectoryTest:
  case CommandLine::Action::DirectoryOff:
  case CommandLine::Action::Wrong: return false;
  }
  return true;
}

// The pointer to --help is appended straight after the complaint, so its translation starts with a
// space, giving for example "telvarin: unknown option --x (see telvarin --help)" and a newline.
std::string wrongCommandLineText(const std::string &error) {
  // One line: the whole usage would push the complaint off the terminal.
  return "telvarin: " + error + said(QT_TRANSLATE_NOOP("CommandLine", " (see telvarin --help)")) + "\n";
}

// The whole help is one translatable text, so a translation can rewrap its lines while keeping the
// columns.
std::string usageText() {
  //: telvarin --help. Keep the options, the words in capitals after them
  //: (or translate those alike everywhere), and the columns.
  return language::text(
             "CommandLine",
             QT_TRANSLATE_NOOP("CommandLine",
                               "Usage: telvarin [OPTION | tel:NUMBER | callto:NUMBER]\n"
                               "A resident contact book and telephone dialer. Without an option it starts,\n"
                               "or brings the copy that already runs to the front.\n"
                               "\n"
                               "  --help               show this text and end\n"
                               "  --version            show the version and end\n"
                               "  --show               bring the window up (starting the program when none\n"
                               "                       runs)\n"
                               "  --toggle             bring the window up, or put it away when it is in\n"
                               "                       front: the command for a desktop's keyboard shortcut\n"
                               "  --autostart on|off   start with the desktop session, or no longer\n"
                               "  --dial NUMBER        let the running copy dial NUMBER (starting it hidden\n"
                               "                       when none runs); a leading + dials the international\n"
                               "                       access prefix\n"
                               "  tel:NUMBER           the same for a phone link of a browser or mail program\n"
                               "  --export FILE [--group N ...] [--vcard-3]\n"
                               "                       write the contacts of the data set in use (or of the\n"
                               "                       groups N, numbered 1-100 as the group picker shows\n"
                               "                       them) to FILE as vCard 4.0, or 3.0 for older programs\n"
                               "  --import FILE [--group N]\n"
                               "                       bring the contacts of a vCard or CSV file into the\n"
                               "                       empty slots of group N (and the groups after it);\n"
                               "                       a running copy shows them at once\n"
                               "  --restore-snapshot DAY\n"
                               "                       put back the contacts of the data set in use as they\n"
                               "                       were on DAY (yyyy-mm-dd), from its Snapshots folder;\n"
                               "                       the files of now are kept as one more snapshot, and\n"
                               "                       a running copy shows the restored contacts at once\n"
                               "  --sync-now [--allow-mass-delete] [--report]\n"
                               "                       run one pass of the address-book sync and end; a pass\n"
                               "                       removes more than half of the contacts only when\n"
                               "                       --allow-mass-delete is given; --report writes what\n"
                               "                       the pass did as one line of JSON (the running copy\n"
                               "                       runs its passes so)\n"
                               "  --sync-setup URL --user NAME [--common]\n"
                               "                       let the private data set (or the common one) follow\n"
                               "                       the CardDAV address book at URL; the password is read\n"
                               "                       from standard input and kept in the desktop's secret\n"
                               "                       store\n"
                               "  --phone-setup ACCOUNT --phone PHONE [--user NAME] [--proxy URI]\n"
                               "                [--transport udp|tcp|tls]\n"
                               "                       dial through the office phone system from now on:\n"
                               "                       the program calls your phone PHONE (201, sip:201@pbx...)\n"
                               "                       on the account ACCOUNT (sip:200@pbx...) and hands it\n"
                               "                       the number; the password is read from standard input\n"
                               "                       and kept in the desktop's secret store\n"
                               "  --phone-test         ask the phone system whether it takes the account and\n"
                               "                       knows your phone, say what is wrong, and end\n"
                               "  --phone-off          dial through the modem again\n"
                               "  --directory-setup SERVER --base BASE [--bind NAME] [--starttls]\n"
                               "                [--attributes inetorgperson|windows] [--trust FINGERPRINT]\n"
                               "                       let the search find colleagues in the office\n"
                               "                       directory at SERVER (ldap://HOST or ldaps://HOST);\n"
                               "                       with --bind the password is read from standard input\n"
                               "                       and kept in the desktop's secret store\n"
                               "  --directory-test     ask the directory whether the settings work, say what\n"
                               "                       is wrong, and end\n"
                               "  --directory-off      search only your own contacts again\n"))
      .toStdString();
}
