/*
 * Checks how dialable strings are drawn from tel: and callto: links and from numbers as people
 * write them, and where the "+" prefix comes from. Each parse yields either a dial string or a
 * refusal, never both. The helper expectParses shares one accept-or-refuse check between the link
 * cases and the written-number cases. The last test reads the key file in a child process, so that
 * a key file that blocks cannot hang the test run.
 */
#include "dialing/international_prefix.h"
#include "dialing/phone_link.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One input and its expected dial string; a null dial means the input must be refused.
struct LinkCase {
  const char *link;
  const char *dial; // nullptr: refused
};

// An accepted case must be ok with exactly the expected digits. A refused case must not be ok and
// must leave dial empty, so no partial number escapes a refusal.
void expectParses(const LinkCase &c, const PhoneParse &parse) {
  if (c.dial) {
    EXPECT_TRUE(parse.ok()) << c.link << ": " << parse.refusal;
    EXPECT_EQ(parse.dial, c.dial) << c.link;
  } else {
    EXPECT_FALSE(parse.ok()) << c.link << " gave " << parse.dial;
    EXPECT_TRUE(parse.dial.empty()) << c.link;
  }
}

} // namespace

TEST(PhoneLink, TurnsRfc3966LinksIntoWhatTheModemDials) {
  const LinkCase cases[] = {
      // "+" dials the international access prefix; separators vanish.
      {"tel:+44-20-7946-0018", "00442079460018"},
      {"TEL:+1.212.555.0100", "0012125550100"},
      {"tel:+44%2020%207946%200018", "00442079460018"},
      {"tel:+44 (0)20 7946 0018", "004402079460018"},
      {"callto:+44-20-7946-0018", "00442079460018"},
      {"callto://+442079460018", "00442079460018"},
      // Local numbers keep *, # (escaped as %23) and their digits.
      {"tel:7946-0018;phone-context=+44-20", "79460018"},
      {"tel:*31%2312345;phone-context=example.com", "*31#12345"},
      // An extension is dialled after a pause.
      {"tel:+44-20-7946-0018;ext=123", "00442079460018,123"},
      {"tel:+1-212-555-0100;EXT=1-2;isub=55", "0012125550100,12"},
      {"tel:+44207946;unknown-param", "0044207946"},
      // Letters, empty numbers and everything that is not a number.
      {"tel:1-800-FLOWERS", nullptr},
      {"tel:", nullptr},
      {"tel:;ext=12", nullptr},
      {"tel:+", nullptr},
      {"tel:---", nullptr},
      {"tel:+44*20", nullptr},
      {"tel:123;ext=", nullptr},
      {"tel:123;ext=12a", nullptr},
      {"tel:123;ext=1;ext=2", nullptr},
      {"tel:123%3BATH", nullptr},
      {"tel:123%0D%0AATH", nullptr},
      {"tel:12%", nullptr},
      {"tel:12%zz3", nullptr},
      {"tel:123;p@ram=1", nullptr},
      {"tel:+44%C2%A020", nullptr},
      {"callto://echo123", nullptr},
      {"http://example.com/123", nullptr},
      {"tel:1234567890123456789012345678901234567890123456789012345678901", nullptr},
  };
  // Every case uses "00" as the prefix, so a leading "+" shows up as "00" in the expected strings.
  for (const auto &c : cases) expectParses(c, parsePhoneLink(c.link, "00"));
}

// A refusal quotes the offending character when it is a single readable one. A percent-encoded
// non-ASCII byte sequence gets the general wording instead.
TEST(PhoneLink, ARefusalNamesTheCharacterThatCannotBeDialled) {
  struct Case {
    const char *link, *refusal;
  };
  const Case cases[] = {
      {"tel:+1-800-FLOWERS", "\"F\" cannot be dialled"},
      {"tel:+44*20", "\"*\" cannot be dialled"},
      {"tel:+44%C2%A020", "it holds a character that cannot be dialled"},
  };
  for (const Case &c : cases) EXPECT_EQ(parsePhoneLink(c.link, "00").refusal, c.refusal) << c.link;
}

// The prefix passed in replaces "+": "+1-212-555-0100" with "011" gives "011" followed by
// 12125550100.
TEST(PhoneLink, APlusDialsTheConfiguredAccessPrefix) {
  EXPECT_EQ(parsePhoneLink("tel:+1-212-555-0100", "011").dial, "01112125550100");
  EXPECT_EQ(parsePhoneNumber("+49 30 1234", "00").dial, "0049301234");
}

// Spaces, brackets and hyphens are dropped, while commas, * and # are kept. Letters, a "+" that
// does not lead, and line breaks make the number refused.
TEST(PhoneNumber, TakesANumberAsAPersonWritesIt) {
  const LinkCase cases[] = {
      {"(234) 234-2345", "2342342345"},
      {" 9,234 234 2345 ", "9,2342342345"},
      {"*31#0", "*31#0"},
      {"+44 20 7946 0018", "00442079460018"},
      {"", nullptr},
      {"   ", nullptr},
      {"()-", nullptr},
      {"234x", nullptr},
      {"12+3", nullptr},
      {"ATDT123", nullptr},
      {"123\r\nATH", nullptr},
  };
  for (const auto &c : cases) expectParses(c, parsePhoneNumber(c.link, "00"));
}

// The scheme matches whatever its case ("Callto"), and a bare "tel" without a colon is not a link.
TEST(PhoneLink, KnowsItsSchemes) {
  EXPECT_TRUE(isPhoneLink("tel:1"));
  EXPECT_TRUE(isPhoneLink("Callto:1"));
  EXPECT_FALSE(isPhoneLink("tel"));
  EXPECT_FALSE(isPhoneLink("mailto:a@b"));
}

// An empty, non-digit or over-long value falls back to "00". Section headers, comment lines and
// spaces around the key do not get in the way.
TEST(internationalPrefix, ComesFromTheKeyFileOrIsDoubleZero) {
  const struct {
    const char *text, *prefix;
  } cases[] = {
      {"", "00"},
      {"[PhoneLinks]\nInternationalPrefix=011\n", "011"},
      {"# North America\r\n InternationalPrefix = 011 \r\n", "011"},
      {"InternationalPrefix=\n", "00"},
      {"InternationalPrefix=0+\n", "00"},
      {"InternationalPrefix=123456789\n", "00"},
      {"Other=5\nInternationalPrefix=810", "810"},
  };
  for (const auto &c : cases) EXPECT_EQ(internationalPrefixFrom(c.text), c.prefix) << c.text;
}

// The key file is read as every data file is: what is not a regular file
// (a FIFO would hold every --dial forever) gives the default, said on stderr.
TEST(internationalPrefix, OnlyARegularKeyFileIsReadAndAnythingElseGivesTheDefaultAtOnce) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const QString keyFile = folder + kPhoneLinksFileName;
  // This file's content is 24 bytes, which the size check at the end relies on.
  const QString elsewhere = dir.path() + "/elsewhere.ini";
  QFile other(elsewhere);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("InternationalPrefix=011\n");
  other.close();
  const QString said = dir.path() + "/stderr";

  struct Case {
    const char *what;
    // Puts something at the key file's path and reports whether that worked. The cases run in
    // order, and each one expects the path to be empty first.
    std::function<bool()> plant;
    const char *prefix;
    // Text that stderr must contain for this case.
    const char *told; // nullptr: nothing said
  };
  const Case cases[] = {
      {"no key file", [] { return true; }, "00", nullptr},
      {"a key file", [&] { return QFile::copy(elsewhere, keyFile); }, "011", nullptr},
      {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(keyFile).constData(), 0600) == 0; }, "00",
       "not a regular file"},
      {"a link to a key file", [&] { return QFile::link(elsewhere, keyFile); }, "00", "symbolic link"},
      {"a folder", [&] { return QDir().mkdir(keyFile); }, "00", "folder"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.plant());
    // Runs in a child process, so that a read that blocks on the FIFO cannot stall the test. The
    // child exits with 0 only when the prefix read matches.
    const ChildEnd end = runInChildWithin(5, [&] {
      // Sends the child's stderr to a file, so the parent can check what was said.
      const int out = ::open(QFile::encodeName(said).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, STDERR_FILENO);
      return internationalPrefix(folder) == c.prefix ? 0 : 1;
    });
    EXPECT_EQ(end.exitCode, 0) << "waited, or read the wrong prefix";
    QFile stderrText(said);
    ASSERT_TRUE(stderrText.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(stderrText.readAll());
    // The message must name the key file's path, the reason, and the default prefix it fell back
    // to.
    if (c.told) {
      EXPECT_TRUE(text.contains(keyFile) && text.contains(c.told) && text.contains("prefix is 00"))
          << text.toStdString();
    } else {
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    (void)(QFile::remove(keyFile) || QDir().rmdir(keyFile));
  }
  // Still 24 bytes, so reading through the link case did not write to its target.
  EXPECT_EQ(QFileInfo(elsewhere).size(), 24) << "what the link named was changed";
}
