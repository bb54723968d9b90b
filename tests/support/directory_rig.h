#pragma once
// What the office directory's tests run against: Debian's slapd on
// 127.0.0.1 with a configuration and a database of its own, plain LDAP and
// LDAP over TLS with a test certificate for 127.0.0.1, loaded with generated
// people; and ldapsearch as the directory's own client.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace directorytest {

inline const QString kBase = QStringLiteral("ou=People,dc=example,dc=org");
// A person who may read the directory, and the password slapd knows.
inline const QString kReader = QStringLiteral("uid=reader,ou=People,dc=example,dc=org");
inline const QString kReaderPassword = QStringLiteral("reader-secret");

// The generated person number `i` (from 0): "<first> <last> <i>", with the
// office number +49 30 <100000 + i>, the mobile +49 170 <200000 + i> and
// the mail p<i>@example.org. A fortieth of them are called Anna.
QString generatedName(int i);
QString generatedNumber(int i);
QString generatedMobile(int i);
QString generatedMail(int i);
// One person besides the generated: found by "Quistorp" alone, with the
// number +49 30 5550 7946.
inline const QString kOnlyQuistorp = QStringLiteral("Wenke Quistorp");
inline const QString kQuistorpNumber = QStringLiteral("+49 30 5550 7946");
// Besides: a referral under the base to this server, which no test runs;
// "Hugo Grossmann" with a title of 10 MB; "Mallory", whose name holds a
// right-to-left override and a bell.
inline const QString kReferral = QStringLiteral("ldap://127.0.0.2:3899");

class SlapdServer {
public:
  // `people` generated people; the database for a count is made once a run
  // (slapadd) and copied for each server.
  explicit SlapdServer(int people = 50000);
  ~SlapdServer();
  QString ldapUrl() const;
  QString ldapsUrl() const;
  int port() const { return port_; }
  // The test certificate slapd offers, and its SHA-256 as hex.
  QString certificatePath() const { return root_.path() + "/cert.pem"; }
  QByteArray certificateSha256() const;
  // ldapsearch's answer for `filter` under the base, anonymous, at most
  // `page` entries: the names (cn) it printed.
  QStringList ldapsearchNames(const QByteArray &filter, int page = 200) const;

private:
  QTemporaryDir root_;
  int port_ = 0;
  int tlsPort_ = 0;
  std::unique_ptr<QProcess> process_;
};

} // namespace directorytest
