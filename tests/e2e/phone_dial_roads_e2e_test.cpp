// Every road to a dial takes the phone system once it is chosen: the
// contact editor's Dial buttons (the contact's own number and an additional
// entry's), the Calls window's redial, and tel: and callto: links handed to
// the running program. Each time the contact's real phone gets the call
// from the user's own phone, and the call log says where the dial came from.

#include "support/phone_program_fixture.h"

#include <gtest/gtest.h>

using namespace e2e;
using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

class PhoneDialRoads;

struct Road {
  const char *name;
  void (PhoneDialRoads::*dial)();
  const char *ringing; // the phone that must get the call: Ann's own (300) or her office's (203)
  int calls;           // how many calls from the user's phone it gets on the way
  const char *logged;  // the newest call's source, number and entry in the log
};

void PrintTo(const Road &r, std::ostream *os) { *os << r.name; }

class PhoneDialRoads : public PhoneProgramFixture, public ::testing::WithParamInterface<Road> {
public:
  void editorsDial() {
    const QString editor = openEditor();
    ASSERT_FALSE(editor.isEmpty());
    clickIn(editor, QPoint((2124 + 276) / 15, (4752 + 150) / 15));
  }

  void entrysDial() {
    const QString editor = openEditor();
    ASSERT_FALSE(editor.isEmpty());
    // Over the first additional entry, its Dial button shows at its right end.
    x.moveTo(editor, QPoint((9252 + 600) / 15, (840 + 120) / 15));
    x.moveTo(editor, QPoint((9252 + 620) / 15, (840 + 120) / 15));
    clickIn(editor, QPoint((9252 + 2604 - 306) / 15, (840 + 120) / 15));
  }

  // A dial from the command line first, so that the Calls window has a
  // call to redial; Enter redials the newest.
  void callsWindowsRedial() {
    ASSERT_NO_FATAL_FAILURE(handOver({"--dial", "203"}));
    ASSERT_TRUE(waitForLoggedCall().startsWith("phone-dialled"));
    x.run("xdotool", {"windowactivate", "--sync", window});
    x.run("xdotool", {"key", "ctrl+l"});
    QString calls;
    ASSERT_TRUE(waitUntil([&] { return !(calls = x.viewableNamed("^ Telvarin - Calls$")).isEmpty(); }));
    x.run("xdotool", {"windowactivate", "--sync", calls});
    x.run("xdotool", {"key", "Return"});
  }

  void telLink() { handOver({"tel:300"}); }
  void calltoLink() { handOver({"callto:203"}); }

protected:
  PhoneSystem system;

  QString openEditor() {
    clickIn(window, QPoint((36 + 36 + 300) / 15, (36 + 402 + 120) / 15));
    QString editor;
    EXPECT_TRUE(waitUntil([&] { return !(editor = x.viewableNamed("^Contact - Ann Archer$")).isEmpty(); }))
        << "the editor did not open";
    return editor;
  }

  void clickIn(const QString &w, QPoint p) {
    x.moveTo(w, p);
    x.run("xdotool", {"click", "1"});
  }

  // Hands `arguments` to the running copy, as the desktop does with a link.
  void handOver(const QStringList &arguments) {
    QProcess *second = program.startWith(arguments);
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 0);
  }
};

TEST_P(PhoneDialRoads, RingTheContactFromTheUsersPhone) {
  const Road road = GetParam();
  Phone mine(system, "201", Phone::Answer::AtOnce);
  Phone annsOwn(system, "300", Phone::Answer::AtOnce);
  Phone annsOffice(system, "203", Phone::Answer::AtOnce);
  writeAnn("300", "203");
  ASSERT_NO_FATAL_FAILURE(choosePhoneSystem(system.address("200"), system.address("201"), "pw200"));
  ASSERT_NO_FATAL_FAILURE(startHiddenThenShow());

  ASSERT_NO_FATAL_FAILURE((this->*road.dial)());

  const Phone &ringing = QLatin1String(road.ringing) == QLatin1String("300") ? annsOwn : annsOffice;
  const Phone &quiet = &ringing == &annsOwn ? annsOffice : annsOwn;
  EXPECT_TRUE(phonetest::waitFor([&] { return ringing.callsFrom("201") == road.calls; }, 60000))
      << ringing.events().join("\n").toStdString();
  // The call log's newest line is this dial's, written before the INVITE.
  const QString outcome = waitForLoggedCall();
  EXPECT_TRUE(outcome.startsWith("phone-dialled " + system.address("201"))) << outcome.toStdString();
  const QStringList logged = loggedCalls("source || ' ' || number || ' ' || entry");
  ASSERT_FALSE(logged.isEmpty());
  EXPECT_EQ(logged.last(), QLatin1String(road.logged));
  EXPECT_EQ(quiet.callsFrom("201"), 0) << "the other number was dialled";
  // The user's phone called the number in the phone system's domain.
  EXPECT_TRUE(system.log().contains("ROUTED INVITE sip:" + QByteArray(road.ringing) + "@" + system.domain().toUtf8() +
                                    ";user=phone from " + system.address("201").toUtf8()))
      << system.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PhoneDialRoads,
    ::testing::Values(Road{"editor_dial", &PhoneDialRoads::editorsDial, "300", 1, "contact editor 300 -1"},
                      Road{"entry_dial", &PhoneDialRoads::entrysDial, "203", 1, "contact editor 203 0"},
                      Road{"calls_window_redial", &PhoneDialRoads::callsWindowsRedial, "203", 2, "redial 203 -1"},
                      Road{"tel_link", &PhoneDialRoads::telLink, "300", 1, "handed over 300 -1"},
                      Road{"callto_link", &PhoneDialRoads::calltoLink, "203", 1, "handed over 203 -1"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
