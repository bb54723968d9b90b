#include "startup/command_line.h"

#include "dialing/phone_link.h"

#include <optional>

namespace {

CommandLine wrong(std::string error) {
  CommandLine c;
  c.action = CommandLine::Action::Wrong;
  c.error = std::move(error);
  return c;
}

// "--name VALUE" or "--name=VALUE" at the front of `arguments`; how many
// arguments it took, or 0 when the first is not that option.
std::size_t optionWithValue(const std::vector<std::string> &arguments, const std::string &name,
                            std::optional<std::string> &value) {
  const std::string &first = arguments.front();
  if (first == name) {
    if (arguments.size() > 1) value = arguments[1];
    return arguments.size() > 1 ? 2 : 1;
  }
  if (first.rfind(name + "=", 0) == 0) {
    value = first.substr(name.size() + 1);
    return 1;
  }
  return 0;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string> &arguments) {
  if (arguments.empty()) return {};
  const std::string &first = arguments.front();
  CommandLine c;
  std::size_t used = 1;
  std::optional<std::string> value;
  if (first == "--help" || first == "-h") {
    c.action = CommandLine::Action::Help;
  } else if (first == "--version") {
    c.action = CommandLine::Action::Version;
  } else if ((used = optionWithValue(arguments, "--autostart", value)) != 0) {
    if (!value || (*value != "on" && *value != "off")) return wrong("--autostart takes on or off");
    c.action = CommandLine::Action::Autostart;
    c.autostartOn = *value == "on";
  } else if ((used = optionWithValue(arguments, "--dial", value)) != 0) {
    if (!value) return wrong("--dial takes a phone number");
    c.action = CommandLine::Action::Dial;
    c.dialArgument = *value;
  } else if (isPhoneLink(first)) {
    used = 1;
    c.action = CommandLine::Action::Dial;
    c.dialArgument = first;
    c.dialIsLink = true;
  } else {
    return wrong("unknown option " + first);
  }
  if (arguments.size() > used) return wrong("unexpected argument " + arguments[used]);
  return c;
}

bool needsDisplay(const CommandLine &command) {
  switch (command.action) {
  case CommandLine::Action::Run:
  case CommandLine::Action::Dial: return true;
  case CommandLine::Action::Help:
  case CommandLine::Action::Version:
  case CommandLine::Action::Autostart:
  case CommandLine::Action::Wrong: return false;
  }
  return true;
}

std::string usageText() {
  return "Usage: telvarin [OPTION | tel:NUMBER | callto:NUMBER]\n"
         "A resident contact book and telephone dialer. Without an option it starts,\n"
         "or brings the copy that already runs to the front.\n"
         "\n"
         "  --help               show this text and end\n"
         "  --version            show the version and end\n"
         "  --autostart on|off   start with the desktop session, or no longer\n"
         "  --dial NUMBER        let the running copy dial NUMBER (starting it hidden\n"
         "                       when none runs); a leading + dials the international\n"
         "                       access prefix\n"
         "  tel:NUMBER           the same for a phone link of a browser or mail program\n";
}
