// The phone system's plain rules: which addresses an account, a phone and a
// proxy may be, the address a number is dialled at, the settings file, and
// the reports a phone sends on a transfer.

#include "calls/call_labels.h"
#include "dialing/number_to_dial.h"
#include "phone/phone_settings.h"
#include "phone/phone_target.h"
#include "phone/phone_texts.h"
#include "phone/sip_caller_shown.h"
#include "phone/sip_frag.h"

#include <gtest/gtest.h>

// Each case gives an address, whether it must carry a user part before the @, and whether
// sipAddressProblem should find nothing wrong with it. The same "sip:pbx.example.org" passes
// without a required user and fails with one. The scheme is matched without regard to case ("SIP:"
// passes). A port of 99999, a CR LF, angle brackets, a blank and a non-ASCII character in the host
// each make an address fail.
TEST(PhoneSettings, SipAddressesAreCheckedBeforeTheyGoIntoARequest) {
  struct Case {
    const char *text;
    bool needsUser;
    bool fine;
  } cases[] = {
      {"sip:200@pbx.example.org", true, true},
      {"sips:200@pbx.example.org:5061", true, true},
      {"SIP:200@10.0.0.1;transport=tcp", true, true},
      {"sip:pbx.example.org", false, true},
      {"sip:pbx.example.org", true, false}, // no user
      {"", true, false},
      {"http://pbx.example.org", true, false},
      {"200@pbx.example.org", true, false},
      {"sip:200@", true, false},              // no host
      {"sip:200@pbx:99999", true, false},     // no port
      {"sip:200@pbx\r\nVia: x", true, false}, // a line end would make a header
      {"sip:200@pbx> <sip:evil", true, false},
      {"sip:2 00@pbx", true, false},
      {"sip:200@pbx\xc3\xa9", true, false},
  };
  // A case holds when the returned optional is empty exactly when the case is marked fine. The
  // address is printed on failure so the failing case can be found.
  for (const Case &c : cases)
    EXPECT_EQ(!sipAddressProblem(QString::fromUtf8(c.text), c.needsUser).has_value(), c.fine) << c.text;
}

// Encoding then decoding must give back equal settings, every field set. A setting that is not
// valid is replaced by its default on decode. With no user of its own, the login user comes from
// the account.
TEST(PhoneSettings, RoundTripAndARoadWithoutAnAccountIsTheModems) {
  PhoneSettings s;
  s.throughPhoneSystem = true;
  s.account = QStringLiteral("sip:200@pbx.example.org");
  s.phone = QStringLiteral("sip:201@pbx.example.org");
  s.proxy = QStringLiteral("sip:proxy.example.org;lr");
  s.transport = QStringLiteral("tls");
  // The user holds an '=' and a line end, the very characters that shape the key=value lines, and
  // must still come back unchanged.
  s.user = QStringLiteral("al=ice\n");
  s.ringSeconds = 12;
  s.pinnedCertificate = "ab12";
  EXPECT_EQ(PhoneSettings::decode(s.encode()), s);
  // A file holding only this line still decodes with throughPhoneSystem false.
  EXPECT_FALSE(PhoneSettings::decode("road=phone-system\n").throughPhoneSystem);
  // "sctp" is not taken, so transport falls back to "udp". Neither -4 nor "x" is taken for
  // ring-seconds, so the default 30 stays.
  const PhoneSettings odd = PhoneSettings::decode("transport=sctp\nring-seconds=-4\nring-seconds=x\n");
  EXPECT_EQ(odd.transport, QStringLiteral("udp"));
  EXPECT_EQ(odd.ringSeconds, 30);
  EXPECT_EQ(s.loginUser(), s.user);
  s.user.clear();
  EXPECT_EQ(s.loginUser(), QStringLiteral("200"));
  // Here the key is "phone:" followed by the login user and the account's host, 200 and
  // pbx.example.org.
  EXPECT_EQ(phonePasswordKey(s), QStringLiteral("phone:200@pbx.example.org"));
}

// The user's phone may be given as its extension alone: the account
// already names the phone system.
TEST(PhoneSettings, ABareExtensionTakesTheAccountsDomain) {
  // Each case gives the phone as typed, the account, and the address phoneAddressIn must build
  // from them.
  struct Case {
    const char *phone, *account, *address;
  } cases[] = {
      {"201", "sip:200@pbx.example.org", "sip:201@pbx.example.org"},
      {" 201 ", "sip:200@127.0.0.1:5070;transport=tcp", "sip:201@127.0.0.1:5070"},
      {"201", "sips:200@pbx.example.org:5061", "sips:201@pbx.example.org:5061"},
      {"*97", "sip:200@pbx", "sip:*97@pbx"},
      {"sip:201@other.example.org", "sip:200@pbx", "sip:201@other.example.org"},
      {"201@pbx", "sip:200@pbx", "201@pbx"}, // not an extension: left for the address check to refuse
      {"201", "", "201"},                    // no account to take a domain from
      {"", "sip:200@pbx", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(phoneAddressIn(QString::fromLatin1(c.phone), QString::fromLatin1(c.account)),
              QString::fromLatin1(c.address))
        << c.phone << " " << c.account;
}

// A sips: address over a transport that is not TLS would go in clear.
TEST(PhoneSettings, ASipsAddressNeedsTls) {
  // Each case gives the three addresses, the transport, and whether phoneSettingsProblem should
  // find nothing wrong.
  struct Case {
    const char *account, *phone, *proxy, *transport;
    bool fine;
  } cases[] = {
      {"sips:200@pbx", "sips:201@pbx", "", "tls", true},
      {"sips:200@pbx", "sips:201@pbx", "", "udp", false},
      {"sip:200@pbx", "sips:201@pbx", "", "tcp", false},
      {"sip:200@pbx", "sip:201@pbx", "SIPS:proxy", "udp", false},
      {"sip:200@pbx", "sip:201@pbx", "", "udp", true},
      {"sip:200@pbx", "sip:201@pbx", "", "tls", true}, // TLS makes a sip: address a sips: one
  };
  // Fresh settings for each case, so no field carries over from the case before.
  for (const Case &c : cases) {
    PhoneSettings s;
    s.account = QString::fromLatin1(c.account);
    s.phone = QString::fromLatin1(c.phone);
    s.proxy = QString::fromLatin1(c.proxy);
    s.transport = QString::fromLatin1(c.transport);
    // The proxy case with "SIPS:" shows the scheme is matched without regard to case.
    const auto problem = phoneSettingsProblem(s);
    EXPECT_EQ(!problem.has_value(), c.fine) << c.account << " " << c.phone << " " << c.transport;
    // Any problem found must name TLS, so the user is told what to change.
    if (problem) {
      EXPECT_TRUE(problem->contains(QLatin1String("TLS"))) << problem->toStdString();
    }
  }
}

// A new PhoneSettings must not answer by itself and must connect automatically. Each value of both
// settings must survive an encode and decode.
TEST(PhoneSettings, AutoAnswerAndTheWayToConnectAreKept) {
  PhoneSettings s;
  s.throughPhoneSystem = true;
  s.account = QStringLiteral("sip:200@pbx");
  s.phone = QStringLiteral("sip:201@pbx");
  EXPECT_FALSE(s.answersByItself);
  EXPECT_EQ(s.connectBy, PhoneConnectBy::Automatic);
  for (const bool answers : {true, false}) {
    s.answersByItself = answers;
    EXPECT_EQ(PhoneSettings::decode(s.encode()), s);
  }
  // All three ways to connect are tried, ending on Automatic so that s is back at its default.
  for (const PhoneConnectBy way : {PhoneConnectBy::Transfer, PhoneConnectBy::ThirdParty, PhoneConnectBy::Automatic}) {
    s.connectBy = way;
    EXPECT_EQ(PhoneSettings::decode(s.encode()), s);
  }
  // A word this program does not know leaves the default.
  EXPECT_EQ(PhoneSettings::decode("connect-by=carrier-pigeon\n").connectBy, PhoneConnectBy::Automatic);
  // A file written before the choice existed leaves it off.
  EXPECT_FALSE(PhoneSettings::decode("account=sip%3A200%40pbx\nphone=sip%3A201%40pbx\n").answersByItself);
}

// The contact's name goes into a header the phone shows: it can only ever
// be a name there, never more header or another address.
TEST(SipCallerShown, TheNameIsQuotedAndCannotLeaveItsQuotes) {
  // Each case gives the name and the exact From value expected. Quotes and backslashes get a
  // backslash before them. A CR LF becomes one blank. Other control characters are dropped, and
  // the blank left before them is trimmed. An empty name gives the bare <address> with no quotes.
  const QString account = QStringLiteral("sip:200@pbx");
  struct Case {
    const char *name, *from;
  } cases[] = {
      {"Telvarin: Ann Archer", "\"Telvarin: Ann Archer\" <sip:200@pbx>"},
      {"Telvarin: Bob \"The Boss\"", "\"Telvarin: Bob \\\"The Boss\\\"\" <sip:200@pbx>"},
      {"Telvarin: back\\slash", "\"Telvarin: back\\\\slash\" <sip:200@pbx>"},
      {"Telvarin: Ann\r\nVia: evil", "\"Telvarin: Ann Via: evil\" <sip:200@pbx>"},
      {"Telvarin: \x01\x7f", "\"Telvarin:\" <sip:200@pbx>"},
      {"Telvarin: Zo\xc3\xab", "\"Telvarin: Zo\xc3\xab\" <sip:200@pbx>"},
      {"", "<sip:200@pbx>"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sipFromWithDisplayName(QString::fromUtf8(c.name), account), QByteArray(c.from)) << c.name;
  // A 500-character name is cut, so that the whole From value stays under 100 bytes.
  const QByteArray longOne = sipFromWithDisplayName(QString(500, QLatin1Char('a')), account);
  EXPECT_LT(longOne.size(), 100);
  // Both headers carry the given address in angle brackets, each ending in CR LF, ready to join a
  // request.
  EXPECT_EQ(
      sipAutoAnswerHeaders(QStringLiteral("sip:pbx:5060")),
      QByteArray("Call-Info: <sip:pbx:5060>;answer-after=0\r\nAlert-Info: <sip:pbx:5060>;info=alert-autoanswer\r\n"));
}

// The account has a port and a transport parameter. The target keeps host:port, drops
// ";transport=tcp" and adds ";user=phone". Punctuation is stripped from the number, and '#' is
// sent as %23.
TEST(PhoneTarget, TheNumberIsTheModemRoadsInThePhoneSystemsDomain) {
  const QString account = QStringLiteral("sip:200@pbx.example.org:5070;transport=tcp");
  struct Case {
    const char *number;
    // An empty target marks a number that phoneTarget must refuse.
    const char *target; // empty: refused
    // What follows a pause (',' or ";ext=") is kept as the extension. One comma or two before it
    // give the same "12", and "300,12,3" keeps "12,3" whole.
    const char *extension;
  } cases[] = {
      {"(234) 234-2345", "sip:2342342345@pbx.example.org:5070;user=phone", ""},
      {"+44 20 7946 0000", "sip:0044207946000 0@pbx.example.org:5070;user=phone", ""},
      {"*21#", "sip:*21%23@pbx.example.org:5070;user=phone", ""},
      // The extension is the user's to type: never run on from the number.
      {"555-0101,,12", "sip:5550101@pbx.example.org:5070;user=phone", "12"},
      {"300;ext=12", "sip:300@pbx.example.org:5070;user=phone", "12"},
      {"300,12,3", "sip:300@pbx.example.org:5070;user=phone", "12,3"},
      {",12", "", "12"}, // no number before the pause: nothing to dial
      {"no digits", "", ""},
  };
  for (const Case &c : cases) {
    // "00" is what '+' becomes, as the "+44 20 7946 0000" case shows: it is dialled as
    // 0044207946000 followed by 0.
    const QString dialled = numberToDial(QString::fromLatin1(c.number), QStringLiteral("00"));
    EXPECT_EQ(phoneExtension(dialled), QString::fromLatin1(c.extension)) << c.number;
    const auto target = phoneTarget(dialled, account);
    // A case expecting a refusal skips the target comparison.
    if (*c.target == 0) {
      EXPECT_TRUE(std::holds_alternative<PhoneTargetRefusal>(target)) << c.number;
      continue;
    }
    // ASSERT, not EXPECT, because std::get below would throw on a refusal.
    ASSERT_TRUE(std::holds_alternative<QString>(target)) << c.number;
    // Blanks are removed from the expected literal before the comparison, so the blank in the +44
    // literal only spaces it for reading.
    EXPECT_EQ(std::get<QString>(target), QString::fromLatin1(c.target).remove(QLatin1Char(' '))) << c.number;
  }
  // A sips: account gives a sips: target. With no port in the account, none appears in the target.
  const auto secure = phoneTarget(QStringLiteral("300"), QStringLiteral("sips:200@pbx"));
  EXPECT_EQ(std::get<QString>(secure), QStringLiteral("sips:300@pbx;user=phone"));
}

// Only "SIP/2.0" followed by a status of exactly three digits from 100 up is valid. 99 and 1800
// fail, and so does an HTTP line. The phrase is optional and ends at the first line end. Control
// characters in it are dropped while the printable ones around them stay. A body that is not valid
// reads as status 0 with an empty phrase.
TEST(SipFrag, OnlyAWellFormedStatusLineCounts) {
  struct Case {
    const char *body;
    bool valid;
    int status;
    const char *phrase;
  } cases[] = {
      {"SIP/2.0 180 Ringing\r\n", true, 180, "Ringing"},
      {"SIP/2.0 486 Busy Here", true, 486, "Busy Here"},
      {"SIP/2.0 200 OK\r\nContact: <sip:x>\r\n", true, 200, "OK"},
      {"SIP/2.0 603\r\n", true, 603, ""},
      {"SIP/2.0 99 Low\r\n", false, 0, ""},
      {"SIP/2.0 1800 Long\r\n", false, 0, ""},
      {"HTTP/1.1 200 OK\r\n", false, 0, ""},
      {"", false, 0, ""},
      {"SIP/2.0 486 Busy\x01\x1b[31m Here", true, 486, "Busy[31m Here"},
  };
  for (const Case &c : cases) {
    const SipFrag f = parseSipFrag(QByteArray(c.body));
    EXPECT_EQ(f.valid, c.valid) << c.body;
    EXPECT_EQ(f.status, c.status) << c.body;
    EXPECT_EQ(f.phrase, QString::fromLatin1(c.phrase)) << c.body;
  }
}

// Every failure names whose phone it was about: the user's own or the
// contact's, which the same status (486, 603, 404) can be either of.
TEST(PhoneTexts, AFailureNamesWhosePhoneItWas) {
  // Each setting here shows up in some text: the phone's 201, the account's user 200 in the
  // password text, and the 20 seconds in the did-not-answer text.
  PhoneSettings settings;
  settings.account = QStringLiteral("sip:200@pbx.example.org");
  settings.phone = QStringLiteral("sip:201@pbx.example.org");
  settings.ringSeconds = 20;
  const PhoneCallee ann{QStringLiteral("Ann Archer"), QStringLiteral("+44 20 7946 0018")};
  // A callee with no name is worded as "The number 300" rather than "X's number (...)".
  const PhoneCallee link{QString(), QStringLiteral("300")};
  // The fifth field of PhoneResult picks whose phone a status was about: true for the contact's,
  // false for the user's own. Here 486 gives two different texts, one for each side.
  struct Case {
    PhoneResult result;
    PhoneCallee callee;
    const char *text;
  } cases[] = {
      {{PhoneOutcome::PhoneSystemSaid, 486, "Busy Here", {}, false, {}}, ann, "Your phone (201) is busy."},
      {{PhoneOutcome::PhoneSystemSaid, 486, "Busy Here", {}, true, {}},
       ann,
       "Ann Archer's number (+44 20 7946 0018) is busy."},
      {{PhoneOutcome::PhoneSystemSaid, 486, "Busy Here", {}, true, {}}, link, "The number 300 is busy."},
      {{PhoneOutcome::PhoneSystemSaid, 603, "Decline", {}, false, {}}, ann, "Your phone (201) refused the call."},
      {{PhoneOutcome::PhoneSystemSaid, 603, "Decline", {}, true, {}}, link, "The number 300 refused the call."},
      {{PhoneOutcome::PhoneSystemSaid, 404, "Not Found", {}, true, {}},
       ann,
       "Ann Archer's number (+44 20 7946 0018) does not exist."},
      {{PhoneOutcome::PhoneSystemSaid, 487, "Request Terminated", {}, true, {}},
       link,
       "The number 300 did not answer."},
      {{PhoneOutcome::PhoneSystemSaid, 408, {}, {}, true, {}}, link, "The number 300 did not answer."},
      {{PhoneOutcome::PhoneSystemSaid, 500, "Server Error", {}, true, {}},
       link,
       "The phone system said of the number 300: 500 Server Error"},
      {{PhoneOutcome::PhoneSystemSaid, 500, "Server Error", {}, false, {}},
       link,
       "The phone system said of your phone (201): 500 Server Error"},
      {{PhoneOutcome::PhoneDidNotAnswer, 408, {}, {}, false, {}},
       ann,
       "Your phone (201) did not answer within 20 seconds."},
      {{PhoneOutcome::WrongPassword, 403, "Forbidden", {}, false, {}},
       ann,
       "The phone system refused the password for 200 (403 Forbidden). Check it in Options."},
      // Nothing answered: no status is made up, the place looked at is named.
      {{PhoneOutcome::Unreachable, 0, {}, {}, false, QStringLiteral("pbx.example.org:5060")},
       ann,
       "The phone system does not answer (pbx.example.org:5060)."},
      {{PhoneOutcome::PlainPortForTls, 0, {}, {}, false, QStringLiteral("pbx.example.org:5060")},
       ann,
       "This port speaks no TLS (pbx.example.org:5060). Choose UDP or TCP in Options, or the phone system's TLS "
       "port."},
      {{PhoneOutcome::Connected, 200, "OK", {}, true, {}}, ann, ""},
      {{PhoneOutcome::Cancelled, 0, {}, {}, false, {}}, ann, ""},
  };
  // Connected and Cancelled map to empty text, so nothing is shown for them.
  for (const Case &c : cases)
    EXPECT_EQ(phoneResultText(c.result, settings, false, c.callee), QString::fromUtf8(c.text)) << c.text;
}

TEST(PhoneTexts, EachStageSaysWhatTheUserDoesOrWaitsFor) {
  PhoneSettings settings;
  settings.phone = QStringLiteral("sip:201@pbx.example.org");
  const PhoneCallee ann{QStringLiteral("Ann Archer"), QStringLiteral("+44 20 7946 0018")};
  EXPECT_EQ(phoneStageText(PhoneStage::CallingYourPhone, settings, ann), "Calling your phone (201): pick it up.");
  EXPECT_EQ(phoneStageText(PhoneStage::ConnectingContact, settings, ann),
            "Connecting you to Ann Archer (+44 20 7946 0018).");
  EXPECT_EQ(phoneStageText(PhoneStage::ContactRinging, settings, ann),
            "Ann Archer's phone (+44 20 7946 0018) is ringing.");
  // A callee with no name is worded by number alone: "The phone of 300".
  EXPECT_EQ(phoneStageText(PhoneStage::ContactRinging, settings, {QString(), QStringLiteral("300")}),
            "The phone of 300 is ringing.");
  EXPECT_EQ(phoneExtensionText(QStringLiteral("12")), "Extension 12: type it on your phone once the call is answered.");
  // The caller shown is a fixed prefix followed by the callee's name, or by its number when there
  // is no name.
  EXPECT_EQ(phoneCallerShownText(ann), "Telvarin: Ann Archer");
  EXPECT_EQ(phoneCallerShownText({QString(), QStringLiteral("300")}), "Telvarin: 300");
}

// The Calls window words a failed dial from the reason the log keeps beside
// the phone: what the phone system's road writes, it reads back.
TEST(PhoneTexts, TheCallsWindowReadsBackWhoseSideTheLogKept) {
  // Each case pairs a result with the label the Calls window must show once the reason has passed
  // through the log.
  struct Case {
    PhoneResult result;
    const char *label;
  } cases[] = {
      {{PhoneOutcome::PhoneSystemSaid, 486, "Busy Here", {}, true, {}}, "Contact's number busy"},
      {{PhoneOutcome::PhoneSystemSaid, 486, "Busy Here", {}, false, {}}, "Your phone busy"},
      {{PhoneOutcome::PhoneSystemSaid, 603, "Decline", {}, true, {}}, "Contact refused the call"},
      {{PhoneOutcome::PhoneSystemSaid, 404, "Not Found", {}, true, {}}, "Contact's number does not exist"},
      {{PhoneOutcome::PhoneSystemSaid, 408, {}, {}, true, {}}, "Contact did not answer"},
      {{PhoneOutcome::PhoneSystemSaid, 500, "Oops", {}, true, {}}, "Contact's number failed"},
      {{PhoneOutcome::PhoneDidNotAnswer, 0, {}, {}, false, {}}, "Your phone did not answer"},
      {{PhoneOutcome::WrongPassword, 403, "Forbidden", {}, false, {}}, "Password refused"},
      {{PhoneOutcome::Cancelled, 0, {}, {}, false, {}}, "Cancelled"},
      {{PhoneOutcome::Unreachable, 0, {}, {}, false, QStringLiteral("pbx:5060")}, "Phone system did not answer"},
      {{PhoneOutcome::PlainPortForTls, 0, {}, {}, false, QStringLiteral("pbx:5060")}, "Port speaks no TLS"},
      {{PhoneOutcome::ReferRefused, 501, "Not Implemented", {}, false, {}}, "Phone system failed"},
  };
  for (const Case &c : cases) {
    CallRecord call;
    call.outcome = CallOutcome::PhoneFailed;
    // phoneLogDetail turns the result into the words kept in the log. The label is then chosen
    // only from those words, read back from the device field.
    const QString reason = phoneLogDetail(c.result);
    // The reason is stored in parentheses after the phone's address, the form callOutcomeLabel and
    // callOutcomeReason read back.
    call.device = QStringLiteral("sip:201@pbx (%1)").arg(reason);
    EXPECT_EQ(callOutcomeLabel(call), QString::fromUtf8(c.label)) << reason.toStdString();
    // The reason must come back exactly as written, not reworded.
    EXPECT_EQ(callOutcomeReason(call), reason);
  }
  // A modem call has a device path with no parenthesised reason. It is labelled from its outcome
  // alone.
  CallRecord modem;
  modem.outcome = CallOutcome::Dialled;
  modem.device = QStringLiteral("/dev/ttyS0");
  EXPECT_EQ(callOutcomeLabel(modem), "Dialled");
}
