/*
 * Tests for parseCommandLine and for the autostart entry's Exec line. Each argument list must
 * resolve to exactly one Action, with a non-empty error whenever it is Wrong. The parsed
 * CommandLine must also carry the option values. desktopExecArgument must quote a program path so
 * that it reads back as one argument.
 */
#include "platform/desktop/autostart.h"
#include "startup/command_line.h"

#include <gtest/gtest.h>

using Action = CommandLine::Action;

// Values may follow as the next argument or after "=". A bare tel: or callto: link dials, but
// other schemes and bare numbers do not. Two actions, a repeated flag, a missing value, a stray
// positional argument, or a value outside the accepted set (autostart on/off, transport tls,
// attributes windows) all give Wrong. Flags that modify --sync-now may come in any order, but
// never alone.
TEST(CommandLine, KnowsItsOptionsAndRefusesEverythingElse) {
  const struct {
    std::vector<std::string> args;
    Action action;
  } cases[] = {
      {{}, Action::Run},
      {{"--help"}, Action::Help},
      {{"-h"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"--autostart", "on"}, Action::Autostart},
      {{"--autostart=off"}, Action::Autostart},
      {{"--dial", "123"}, Action::Dial},
      {{"--dial=+44 20"}, Action::Dial},
      {{"tel:+44-20"}, Action::Dial},
      {{"callto:123"}, Action::Dial},
      {{"--bogus"}, Action::Wrong},
      {{"-platform", "offscreen"}, Action::Wrong},
      {{"--autostart"}, Action::Wrong},
      {{"--autostart", "yes"}, Action::Wrong},
      {{"--dial"}, Action::Wrong},
      {{"--help", "--version"}, Action::Wrong},
      {{"--dial", "1", "2"}, Action::Wrong},
      {{"tel:1", "tel:2"}, Action::Wrong},
      {{"mailto:a@b"}, Action::Wrong},
      {{"123"}, Action::Wrong},
      {{"--sync-now"}, Action::SyncNow},
      {{"--sync-now", "x"}, Action::Wrong},
      {{"--sync-now", "--report", "--allow-mass-delete"}, Action::SyncNow},
      {{"--sync-now", "--allow-mass-delete", "--report"}, Action::SyncNow},
      {{"--sync-now", "--report", "--report"}, Action::Wrong},
      {{"--report"}, Action::Wrong},
      {{"--sync-setup", "https://h/b/", "--user", "al"}, Action::SyncSetup},
      {{"--sync-setup=https://h/b/", "--user=al", "--common"}, Action::SyncSetup},
      {{"--sync-setup", "https://h/b/"}, Action::Wrong},
      {{"--sync-setup", "--user", "al"}, Action::Wrong},
      {{"--sync-setup", "https://h/b/", "--user"}, Action::Wrong},
      {{"--sync-setup", "https://h/b/", "--user", "al", "secret"}, Action::Wrong},
      {{"--phone-setup", "sip:200@pbx", "--phone", "sip:201@pbx"}, Action::PhoneSetup},
      {{"--phone-setup=sip:200@pbx", "--phone=sip:201@pbx", "--user", "u", "--proxy", "sip:p", "--transport", "tls"},
       Action::PhoneSetup},
      {{"--phone-setup", "sip:200@pbx"}, Action::Wrong},
      {{"--phone-setup", "--phone", "sip:201@pbx"}, Action::Wrong},
      {{"--phone-setup", "sip:200@pbx", "--phone"}, Action::Wrong},
      {{"--phone-setup", "sip:200@pbx", "--phone", "sip:201@pbx", "--transport", "sctp"}, Action::Wrong},
      {{"--phone-setup", "sip:200@pbx", "--phone", "sip:201@pbx", "pw"}, Action::Wrong},
      {{"--phone-test"}, Action::PhoneTest},
      {{"--phone-off"}, Action::PhoneOff},
      {{"--phone-off", "x"}, Action::Wrong},
      {{"--directory-setup", "ldap://h", "--base", "dc=x"}, Action::DirectorySetup},
      {{"--directory-setup=ldaps://h", "--base=dc=x", "--bind", "cn=r", "--starttls", "--attributes", "windows",
        "--trust", "AB:CD"},
       Action::DirectorySetup},
      {{"--directory-setup", "ldap://h"}, Action::Wrong},
      {{"--directory-setup", "--base", "dc=x"}, Action::Wrong},
      {{"--directory-setup", "ldap://h", "--base"}, Action::Wrong},
      {{"--directory-setup", "ldap://h", "--base", "dc=x", "--attributes", "ad"}, Action::Wrong},
      {{"--directory-setup", "ldap://h", "--base", "dc=x", "--starttls", "--starttls"}, Action::Wrong},
      {{"--directory-setup", "ldap://h", "--base", "dc=x", "secret"}, Action::Wrong},
      {{"--directory-test"}, Action::DirectoryTest},
      {{"--directory-off"}, Action::DirectoryOff},
      {{"--directory-off", "x"}, Action::Wrong},
      {{"--show"}, Action::Show},
      {{"--toggle"}, Action::Toggle},
      {{"--toggle", "--show"}, Action::Wrong},
      {{"--show", "x"}, Action::Wrong},
  };
  for (const auto &c : cases) {
    // Every case is parsed from scratch, so no state carries between cases.
    const CommandLine parsed = parseCommandLine(c.args);
    EXPECT_EQ(parsed.action, c.action) << testing::PrintToString(c.args);
    // Only Wrong requires an error text; the other actions are not checked for an empty one.
    if (c.action == Action::Wrong) {
      EXPECT_FALSE(parsed.error.empty());
    }
  }
}

TEST(CommandLine, CarriesTheValues) {
  EXPECT_TRUE(parseCommandLine({"--autostart", "on"}).autostartOn);
  EXPECT_FALSE(parseCommandLine({"--autostart=off"}).autostartOn);
  // A number given with --dial is kept verbatim, spaces and brackets included, and is not marked
  // as a link.
  const CommandLine dial = parseCommandLine({"--dial", "(234) 234"});
  EXPECT_EQ(dial.dialArgument, "(234) 234");
  EXPECT_FALSE(dial.dialIsLink);
  const CommandLine link = parseCommandLine({"tel:+1"});
  EXPECT_EQ(link.dialArgument, "tel:+1");
  EXPECT_TRUE(link.dialIsLink);
  // --common may come before --user; its presence alone sets syncCommon, and its absence leaves it
  // false.
  const CommandLine sync = parseCommandLine({"--sync-setup", "https://h/b/", "--common", "--user", "al"});
  EXPECT_EQ(sync.syncUrl, "https://h/b/");
  EXPECT_EQ(sync.syncUser, "al");
  EXPECT_TRUE(sync.syncCommon);
  EXPECT_FALSE(parseCommandLine({"--sync-setup", "https://h/b/", "--user", "al"}).syncCommon);
  // --report and --allow-mass-delete set separate flags, so one does not imply the other.
  const CommandLine reported = parseCommandLine({"--sync-now", "--report"});
  EXPECT_TRUE(reported.syncReport);
  EXPECT_FALSE(reported.allowMassDelete);
  EXPECT_FALSE(parseCommandLine({"--sync-now"}).syncReport);
  EXPECT_TRUE(parseCommandLine({"--sync-now", "--allow-mass-delete"}).allowMassDelete);
}

TEST(AutostartEntry, NamesTheProgramAsOneExecArgument) {
  const struct {
    const char *path, *exec;
  } cases[] = {
      {"/usr/bin/telvarin", "/usr/bin/telvarin"},
      {"/home/ann/my tools/telvarin", "\"/home/ann/my tools/telvarin\""},
      {"/opt/50%/telvarin", "/opt/50%%/telvarin"},
      {"/opt/a$b\"c/telvarin", "\"/opt/a\\\\$b\\\\\"c/telvarin\""},
      {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
  };
  for (const auto &c : cases) EXPECT_EQ(desktopExecArgument(c.path), c.exec) << c.path;
  // A line break cannot be written into the entry, so no argument is produced at all.
  EXPECT_FALSE(desktopExecArgument("/opt/line\nbreak"));
  // The Exec key must sit on a line of its own in the generated entry.
  EXPECT_NE(autostartEntry("/usr/bin/telvarin")->find("\nExec=/usr/bin/telvarin\n"), std::string::npos);
}
