// The phone system's plain rules: which addresses an account, a phone and a
// proxy may be, the address a number is dialled at, the settings file, and
// the reports a phone sends on a transfer.

#include "dialing/number_to_dial.h"
#include "phone/phone_settings.h"
#include "phone/phone_target.h"
#include "phone/sip_frag.h"

#include <gtest/gtest.h>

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
  for (const Case &c : cases)
    EXPECT_EQ(!sipAddressProblem(QString::fromUtf8(c.text), c.needsUser).has_value(), c.fine) << c.text;
}

TEST(PhoneSettings, RoundTripAndARoadWithoutAnAccountIsTheModems) {
  PhoneSettings s;
  s.throughPhoneSystem = true;
  s.account = QStringLiteral("sip:200@pbx.example.org");
  s.phone = QStringLiteral("sip:201@pbx.example.org");
  s.proxy = QStringLiteral("sip:proxy.example.org;lr");
  s.transport = QStringLiteral("tls");
  s.user = QStringLiteral("al=ice\n");
  s.ringSeconds = 12;
  s.pinnedCertificate = "ab12";
  EXPECT_EQ(PhoneSettings::decode(s.encode()), s);
  EXPECT_FALSE(PhoneSettings::decode("road=phone-system\n").throughPhoneSystem);
  const PhoneSettings odd = PhoneSettings::decode("transport=sctp\nring-seconds=-4\nring-seconds=x\n");
  EXPECT_EQ(odd.transport, QStringLiteral("udp"));
  EXPECT_EQ(odd.ringSeconds, 30);
  EXPECT_EQ(s.loginUser(), s.user);
  s.user.clear();
  EXPECT_EQ(s.loginUser(), QStringLiteral("200"));
  EXPECT_EQ(phonePasswordKey(s), QStringLiteral("phone:200@pbx.example.org"));
}

TEST(PhoneTarget, TheNumberIsTheModemRoadsInThePhoneSystemsDomain) {
  const QString account = QStringLiteral("sip:200@pbx.example.org:5070;transport=tcp");
  struct Case {
    const char *number;
    const char *target; // empty: refused
  } cases[] = {
      {"(234) 234-2345", "sip:2342342345@pbx.example.org:5070;user=phone"},
      {"+44 20 7946 0000", "sip:0044207946000 0@pbx.example.org:5070;user=phone"},
      {"*21#", "sip:*21%23@pbx.example.org:5070;user=phone"},
      {"555-0101,,12", ""},
      {"no digits", ""},
  };
  for (const Case &c : cases) {
    const auto target = phoneTarget(numberToDial(QString::fromLatin1(c.number), QStringLiteral("00")), account);
    if (*c.target == 0) {
      EXPECT_TRUE(std::holds_alternative<PhoneTargetRefusal>(target)) << c.number;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<QString>(target)) << c.number;
    EXPECT_EQ(std::get<QString>(target), QString::fromLatin1(c.target).remove(QLatin1Char(' '))) << c.number;
  }
  const auto secure = phoneTarget(QStringLiteral("300"), QStringLiteral("sips:200@pbx"));
  EXPECT_EQ(std::get<QString>(secure), QStringLiteral("sips:300@pbx;user=phone"));
}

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
