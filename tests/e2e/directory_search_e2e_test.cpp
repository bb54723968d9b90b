// The directory search against Debian's slapd on 127.0.0.1, loaded with
// 50,000 people: what is found by a part of a name and of a number, the
// limit of one page, escaping, binds, TLS with a certificate trusted by
// its fingerprint, and servers that never answer or answer garbage.

#include "directory/directory_search.h"
#include "directory/ldap_directory_connection.h"
#include "support/directory_rig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace directorytest;

namespace {

// The server is a function-local static, so it is built on the first call and then shared by every
// test in this process; each test searches the same 50,000 people and none starts its own slapd.
SlapdServer &slapd() {
  static SlapdServer server(50000);
  return server;
}

// Each call returns a fresh copy with the fixture's base and a 5,000 ms time limit; tests change
// fields on their copy, e.g. the silent server lowers the limit to 1,500 ms, so the default holds
// only where a test leaves it alone.
DirectoryServer serverAt(const QString &url) {
  DirectoryServer s;
  s.url = url;
  s.base = kBase.toUtf8();
  s.timeLimitMs = 5000;
  return s;
}

class DirectorySearchTest : public ::testing::Test {
protected:
  // The search is given a lambda that makes connections rather than one connection, so it can open
  // a new one whenever it needs to; the idle test expects a search to work again after the first
  // connection has closed.
  DirectorySearch search{[] { return newLdapDirectoryConnection(); }};
  // Every answer is appended in arrival order and never removed, so answerTo still finds an answer
  // that arrived before it began to wait.
  std::vector<DirectoryResult> answers;

  void SetUp() override {
    // Connected in SetUp, before any test starts a search, so no answered signal can be emitted
    // before it is collected.
    QObject::connect(&search, &DirectorySearch::answered, [this](const DirectoryResult &r) { answers.push_back(r); });
  }

  // The answer to `request`, waited for with the event loop running.
  DirectoryResult answerTo(quint64 request, int waitMs = 20000) {
    // Each round scans every collected answer for the request number and only then checks the
    // deadline. With the default of 20,000 ms, a missing answer ends the test through the thrown
    // runtime_error, which gtest reports as a failure instead of a hang.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      for (const DirectoryResult &r : answers)
        if (r.request == request) return r;
      if (waited.hasExpired(waitMs)) throw std::runtime_error("no answer");
      // Running the event loop here lets the search deliver its answered signal; without it,
      // answers would never reach the list and every wait would run out.
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
  }

  // search() returns the request number at once; the answer is matched to it later, so several
  // searches can be in flight, as in the cancel test.
  DirectoryResult find(const DirectoryServer &server, const QString &typed) {
    return answerTo(search.search(server, DirectoryAttributes::inetOrgPerson(), typed));
  }

  // Keeps the order in which people were answered; a test that compares sets sorts its own copy
  // first.
  static QStringList namesOf(const DirectoryResult &r) {
    QStringList names;
    for (const DirectoryPerson &p : r.people) names << p.name;
    return names;
  }
};

// Reads this process's descriptor links under /proc, so it works only on Linux. It counts every
// socket of the test process, not only the search's, which is why the idle test compares with a
// count taken before it searches.
int openSockets() {
  int n = 0;
  for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
    n += fd.symLinkTarget().contains(QLatin1String("socket:")) ? 1 : 0;
  return n;
}

} // namespace

TEST_F(DirectorySearchTest, APartOfANameFindsThePersonWithNumbersMailAndOrganisation) {
  const DirectoryResult r = find(serverAt(slapd().ldapUrl()), QStringLiteral("quistor"));
  ASSERT_EQ(r.outcome, DirectoryOutcome::Done) << r.detail.toStdString();
  ASSERT_EQ(r.people.size(), 1u);
  const DirectoryPerson &p = r.people.front();
  EXPECT_EQ(p.name, kOnlyQuistorp);
  // The expected list is in a fixed order, so both the values and the order of the two numbers are
  // checked.
  EXPECT_EQ(p.numbers, (QStringList{kQuistorpNumber, QStringLiteral("+49 170 5550")}));
  EXPECT_EQ(p.email, QStringLiteral("wenke.quistorp@example.org"));
  EXPECT_EQ(p.organisation, QStringLiteral("Example GmbH"));
  EXPECT_EQ(p.title, QStringLiteral("Engineer"));
  EXPECT_FALSE(r.more);
}

TEST_F(DirectorySearchTest, ACommonNameGivesOnePageAndSaysThereIsMore) {
  const DirectoryResult r = find(serverAt(slapd().ldapUrl()), QStringLiteral("anna"));
  ASSERT_EQ(r.outcome, DirectoryOutcome::Done) << r.detail.toStdString();
  EXPECT_EQ(r.people.size(), 200u);
  // 1,250 matches against a page of 200 must come back as one full page with more set, never as
  // all of them.
  EXPECT_TRUE(r.more) << "1,250 people are called Anna";
  // contains() is case-sensitive while the typed text was lower case, so this also expects the
  // match itself to ignore case.
  for (const DirectoryPerson &p : r.people) EXPECT_TRUE(p.name.contains(QLatin1String("Anna"))) << p.name.toStdString();
}

TEST_F(DirectorySearchTest, APartOfANumberFindsWhatLdapsearchFindsWithTheSameFilter) {
  const DirectoryResult r = find(serverAt(slapd().ldapUrl()), QStringLiteral("7946"));
  ASSERT_EQ(r.outcome, DirectoryOutcome::Done) << r.detail.toStdString();
  QStringList ours = namesOf(r);
  // The filter is written out by hand: person entries whose cn, telephoneNumber or mobile contains
  // the text. The search must find exactly the same set of names.
  QStringList theirs =
      slapd().ldapsearchNames("(&(objectClass=person)(|(cn=*7946*)(telephoneNumber=*7946*)(mobile=*7946*)))");
  // Both lists are sorted because only the set of names is compared, not the order the server
  // returns them in.
  ours.sort();
  theirs.sort();
  EXPECT_EQ(ours, theirs);
  EXPECT_TRUE(ours.contains(kOnlyQuistorp));
  EXPECT_TRUE(ours.contains(generatedName(7946))) << "its office number is +49 30 107946";
}

TEST_F(DirectorySearchTest, AFilterWrittenIntoTheSearchTextFindsNothing) {
  // Each text holds filter characters (asterisks, parentheses, a backslash escape). A Done with
  // nobody found shows they were matched as plain text; "*" alone, put into the filter as it
  // stands, would match every entry.
  for (const char *typed : {"*)(uid=*", ")(objectClass=*", "*", "x*)(|(cn=*", "\\2a"}) {
    const DirectoryResult r = find(serverAt(slapd().ldapUrl()), QString::fromUtf8(typed));
    EXPECT_EQ(r.outcome, DirectoryOutcome::Done) << typed;
    EXPECT_TRUE(r.people.empty()) << typed << " found " << namesOf(r).join(", ").toStdString();
  }
}

TEST_F(DirectorySearchTest, AWrongPasswordIsToldAndTheRightOneSearches) {
  // Binds go over ldaps with the fingerprint already pinned, so only the password decides between
  // the two outcomes; the same search object must bind with the right one after the refusal.
  DirectoryServer s = serverAt(slapd().ldapsUrl());
  s.pinnedCertificate = slapd().certificateSha256();
  s.bindName = kReader.toUtf8();
  s.password = QStringLiteral("wrong");
  EXPECT_EQ(find(s, QStringLiteral("quistorp")).outcome, DirectoryOutcome::BindRefused);
  s.password = kReaderPassword;
  const DirectoryResult r = find(s, QStringLiteral("quistorp"));
  EXPECT_EQ(r.outcome, DirectoryOutcome::Done) << r.detail.toStdString();
  EXPECT_EQ(namesOf(r), QStringList{kOnlyQuistorp});
}

TEST_F(DirectorySearchTest, AnUntrustedCertificateIsShownThenTrustedByItsFingerprint) {
  // Each way of getting TLS is tried: an ldaps URL, and the plain URL with StartTLS. Without a pin
  // the search must refuse and report slapd's SHA-256 fingerprint; pinning that very value must
  // then let the search through.
  for (const bool startTls : {false, true}) {
    SCOPED_TRACE(startTls ? "StartTLS" : "ldaps");
    DirectoryServer s = serverAt(startTls ? slapd().ldapUrl() : slapd().ldapsUrl());
    s.startTls = startTls;
    const DirectoryResult refused = find(s, QStringLiteral("quistorp"));
    ASSERT_EQ(refused.outcome, DirectoryOutcome::CertificateUntrusted) << refused.detail.toStdString();
    EXPECT_EQ(refused.certificate, slapd().certificateSha256());
    EXPECT_TRUE(refused.people.empty());
    s.pinnedCertificate = refused.certificate;
    const DirectoryResult trusted = find(s, QStringLiteral("quistorp"));
    EXPECT_EQ(trusted.outcome, DirectoryOutcome::Done) << trusted.detail.toStdString();
    EXPECT_EQ(namesOf(trusted), QStringList{kOnlyQuistorp});
    s.pinnedCertificate = QByteArray(64, 'a'); // another certificate than the one shown
    EXPECT_EQ(find(s, QStringLiteral("quistorp")).outcome, DirectoryOutcome::CertificateUntrusted);
  }
}

TEST_F(DirectorySearchTest, TheTestTellsABaseThatIsNotThereAndAServerThatIsNot) {
  DirectoryServer s = serverAt(slapd().ldapUrl());
  EXPECT_EQ(answerTo(search.test(s)).outcome, DirectoryOutcome::Done);
  s.base = "ou=Nobody,dc=example,dc=org";
  EXPECT_EQ(answerTo(search.test(s)).outcome, DirectoryOutcome::BaseNotFound);
  // Port 0 lets the system pick a free port. Closing the server again leaves a port on which
  // nothing listens, so the connection is refused and the test must report Unreachable.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const int port = closed.serverPort();
  closed.close();
  EXPECT_EQ(answerTo(search.test(serverAt(QStringLiteral("ldap://127.0.0.1:%1").arg(port)))).outcome,
            DirectoryOutcome::Unreachable);
}

TEST_F(DirectorySearchTest, AServerThatNeverAnswersIsCancelledByTheNextKeyAndTimedOut) {
  QTcpServer silent; // takes the connection and says nothing
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  DirectoryServer s = serverAt(QStringLiteral("ldap://127.0.0.1:%1").arg(silent.serverPort()));
  s.timeLimitMs = 1500;
  // The second search is started before the first has any answer, as the next key press would be.
  // The first must end as Cancelled, and the second must run into the 1,500 ms limit and end as
  // TimedOut.
  const quint64 first = search.search(s, DirectoryAttributes::inetOrgPerson(), QStringLiteral("ann"));
  const quint64 second = search.search(s, DirectoryAttributes::inetOrgPerson(), QStringLiteral("anna"));
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(answerTo(first).outcome, DirectoryOutcome::Cancelled);
  const DirectoryResult last = answerTo(second);
  EXPECT_EQ(last.outcome, DirectoryOutcome::TimedOut) << last.detail.toStdString();
  // Ten seconds in all is far below answerTo's 20,000 ms default, so the cancel and the time limit
  // must both work without relying on the test's own wait.
  EXPECT_LT(waited.elapsed(), 10000);
}

TEST_F(DirectorySearchTest, AServerThatAnswersGarbageIsLostWithoutAHang) {
  QTcpServer rogue;
  ASSERT_TRUE(rogue.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&rogue, &QTcpServer::newConnection, [&] {
    // Loops until nextPendingConnection gives null, so every waiting connection is answered, not
    // just the first. Each handler is tied to its socket, so it runs only while that socket
    // exists.
    while (QTcpSocket *peer = rogue.nextPendingConnection()) {
      QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] {
        peer->readAll();
        // A message that claims to be gigabytes long, then noise.
        peer->write(QByteArray::fromHex("3084ffffffff") + QByteArray(4096, '\x55'));
      });
    }
  });
  DirectoryServer s = serverAt(QStringLiteral("ldap://127.0.0.1:%1").arg(rogue.serverPort()));
  s.timeLimitMs = 3000;
  const DirectoryResult r = find(s, QStringLiteral("anna"));
  // Any outcome other than Done passes, provided it comes within answerTo's wait and carries
  // nobody.
  EXPECT_NE(r.outcome, DirectoryOutcome::Done);
  EXPECT_TRUE(r.people.empty());
}

TEST_F(DirectorySearchTest, AReferralIsNotFollowedWithThePassword) {
  QTcpServer elsewhere; // where the referral points
  // The fixed address and port are where the referral points, so a search that followed it would
  // leave a pending connection here.
  ASSERT_TRUE(elsewhere.listen(QHostAddress(QStringLiteral("127.0.0.2")), 3899));
  DirectoryServer s = serverAt(slapd().ldapsUrl());
  s.pinnedCertificate = slapd().certificateSha256();
  s.bindName = kReader.toUtf8();
  s.password = kReaderPassword;
  const DirectoryResult r = find(s, QStringLiteral("quistorp"));
  EXPECT_EQ(r.outcome, DirectoryOutcome::Done) << r.detail.toStdString();
  EXPECT_EQ(namesOf(r), QStringList{kOnlyQuistorp});
  // One round of events lets a connection made to the listener be queued before
  // hasPendingConnections is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(elsewhere.hasPendingConnections()) << "the referral was followed";
}

TEST_F(DirectorySearchTest, AHugeAttributeIsCutAndMarksThatTurnTheTextAreDropped) {
  const DirectoryResult huge = find(serverAt(slapd().ldapUrl()), QStringLiteral("grossmann"));
  ASSERT_EQ(huge.outcome, DirectoryOutcome::Done) << huge.detail.toStdString();
  ASSERT_EQ(huge.people.size(), 1u);
  // The expected title is exactly 120 characters, so the stored attribute must be longer than that
  // and have been cut to 120.
  EXPECT_EQ(huge.people.front().title, QString(120, QLatin1Char('x')));
  const DirectoryResult marked = find(serverAt(slapd().ldapUrl()), QStringLiteral("mallory"));
  ASSERT_EQ(marked.people.size(), 1u);
  EXPECT_EQ(marked.people.front().name, QStringLiteral("Mallory evil"));
}

TEST_F(DirectorySearchTest, TheConnectionAndTheWorkerGoWhenUnusedAndComeBackForTheNextSearch) {
  // The count is taken before any search in this test, so the later checks measure only sockets
  // opened and closed after this point.
  const int before = openSockets();
  search.setIdleMs(300);
  EXPECT_EQ(find(serverAt(slapd().ldapUrl()), QStringLiteral("quistorp")).people.size(), 1u);
  EXPECT_TRUE(search.working());
  EXPECT_GT(openSockets(), before);
  QEventLoop loop;
  // The loop ends at the closed signal, or after ten seconds if that signal never comes; the
  // checks after it then fail instead of hanging.
  QObject::connect(&search, &DirectorySearch::closed, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_FALSE(search.working());
  EXPECT_EQ(openSockets(), before);
  // After going idle, a third search must open a new connection and still find the one person.
  EXPECT_EQ(find(serverAt(slapd().ldapUrl()), QStringLiteral("quistorp")).people.size(), 1u);
}
