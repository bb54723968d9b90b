/*
 * Builds and runs a throwaway slapd directory for the tests. databaseFor writes a configuration
 * and an LDIF of generated people into a temporary folder and loads them with slapadd, once per
 * count per run. Each SlapdServer copies that database into its own temporary root and makes a
 * fresh self-signed certificate there. It rewrites the configuration to point at that root and
 * starts slapd on two newly probed local ports, trying again when slapd does not answer.
 * ldapsearch serves both as the readiness probe and as the reference client that tests compare
 * against.
 */
#include "support/directory_rig.h"

#include "support/required_package.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>

#include <map>
#include <stdexcept>

#include <signal.h>

namespace directorytest {
namespace {

// Forty first names picked by i % 40, so a first name comes back every 40 people: "Anna" for i =
// 0, 40, 80 and so on.
const char *const kFirst[] = {"Anna",  "Bernd", "Clara", "Dieter",  "Emma", "Felix", "Greta", "Hans",  "Ida",   "Jonas",
                              "Karin", "Lukas", "Marta", "Nils",    "Olga", "Paul",  "Rosa",  "Sven",  "Tina",  "Uwe",
                              "Vera",  "Willi", "Xenia", "Yannick", "Zoe",  "Arne",  "Birte", "Carlo", "Doris", "Erik",
                              "Frida", "Gerd",  "Heike", "Ingo",    "Jana", "Knut",  "Lena",  "Malte", "Nora",  "Otto"};
// Sixteen last names picked by (i / 40) % 16, so one last name covers 40 people in a row and the
// cycle repeats after 640; i = 41 gives "Bernd Fischer 41".
const char *const kLast[] = {"Becker", "Fischer", "Hoffmann", "Koch", "Lange", "Meyer", "Neumann", "Richter",
                             "Schulz", "Wagner",  "Weber",    "Wolf", "Braun", "Kraus", "Vogel",   "Frank"};

// Throws on a failed open or a short write, so a half-written configuration or LDIF never reaches
// slapadd or slapd.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

// Returns the exit code with stdout and stderr merged into `output`; -1 when the program crashed
// or did not finish within `waitMs`, in which case it is killed and reaped first.
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr, int waitMs = 120000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, arguments);
  if (!p.waitForFinished(waitMs)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (output) *output = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// %1 is the folder for the pid, args, certificate and key files, %2 the database folder; the same
// text serves slapadd when the database is built and each server with its own root.
QByteArray configuration(const QString &root, const QString &database) {
  return QStringLiteral("include /etc/ldap/schema/core.schema\n"
                        "include /etc/ldap/schema/cosine.schema\n"
                        "include /etc/ldap/schema/inetorgperson.schema\n"
                        "modulepath /usr/lib/ldap\n"
                        "moduleload back_mdb\n"
                        "pidfile %1/slapd.pid\n"
                        "argsfile %1/slapd.args\n"
                        "TLSCertificateFile %1/cert.pem\n"
                        "TLSCertificateKeyFile %1/key.pem\n"
                        "sizelimit size.soft=500 size.prtotal=unlimited\n"
                        "access to attrs=userPassword by anonymous auth by * none\n"
                        "access to * by * read\n"
                        "database mdb\n"
                        "maxsize 1073741824\n"
                        "suffix \"dc=example,dc=org\"\n"
                        "rootdn \"cn=admin,dc=example,dc=org\"\n"
                        "rootpw admin-secret\n"
                        "directory %2\n"
                        "index objectClass eq\n"
                        "index cn,sn,mail,telephoneNumber,mobile eq,sub\n")
      .arg(root, database)
      .toUtf8();
}

// One inetOrgPerson under ou=People; the closing blank line ends the LDIF entry.
QByteArray person(const QString &uid, const QString &cn, const QString &sn, const QString &number,
                  const QString &mobile, const QString &mail) {
  return QStringLiteral("dn: uid=%1,ou=People,dc=example,dc=org\nobjectClass: inetOrgPerson\nuid: %1\ncn: %2\n"
                        "sn: %3\ntelephoneNumber: %4\nmobile: %5\nmail: %6\no: Example GmbH\ntitle: Engineer\n\n")
      .arg(uid, cn, sn, number, mobile, mail)
      .toUtf8();
}

// The base entry and ou=People come first, ahead of every entry placed beneath them.
QByteArray people(int count) {
  QByteArray ldif = "dn: dc=example,dc=org\nobjectClass: dcObject\nobjectClass: organization\ndc: example\n"
                    "o: Example GmbH\n\n"
                    "dn: ou=People,dc=example,dc=org\nobjectClass: organizationalUnit\nou: People\n\n";
  ldif += person(QStringLiteral("quistorp"), kOnlyQuistorp, QStringLiteral("Quistorp"), kQuistorpNumber,
                 QStringLiteral("+49 170 5550"), QStringLiteral("wenke.quistorp@example.org"));
  // A referral to another server, a title of 10 MB, and a name that would
  // turn the writing direction round and ring the bell.
  ldif += "dn: ou=Elsewhere,ou=People,dc=example,dc=org\nobjectClass: referral\nobjectClass: extensibleObject\n"
          "ou: Elsewhere\nref: " +
          kReferral.toUtf8() + "/ou=Elsewhere,dc=example,dc=org\n\n";
  // 10 * 1024 * 1024 = 10485760 bytes of 'x' as one title value.
  ldif += "dn: uid=huge,ou=People,dc=example,dc=org\nobjectClass: inetOrgPerson\nuid: huge\ncn: Hugo Grossmann\n"
          "sn: Grossmann\ntitle: " +
          QByteArray(10 * 1024 * 1024, 'x') + "\n\n";
  // "cn::" marks a base64 value in LDIF, which the name needs because it holds control characters.
  ldif += "dn: uid=mallory,ou=People,dc=example,dc=org\nobjectClass: inetOrgPerson\nuid: mallory\ncn:: " +
          QByteArray("Mallory \xe2\x80\xae"
                     "evil\x07")
              .toBase64() +
          "\nsn: Mallory\ntelephoneNumber: 555 0199\n\n";
  // Carries kReaderPassword, so a simple bind as kReader succeeds; the configuration lets
  // anonymous users only authenticate against userPassword.
  ldif += "dn: uid=reader,ou=People,dc=example,dc=org\nobjectClass: inetOrgPerson\nuid: reader\n"
          "cn: Directory Reader\nsn: Reader\nuserPassword: " +
          kReaderPassword.toUtf8() + "\n\n";
  // People p0 to p(count-1); the sn uses the same last-name index as generatedName, so the two
  // agree.
  for (int i = 0; i < count; ++i)
    ldif += person(QStringLiteral("p%1").arg(i), generatedName(i), QString::fromLatin1(kLast[(i / 40) % 16]),
                   generatedNumber(i), generatedMobile(i), generatedMail(i));
  return ldif;
}

// The database of `count` people, made once a run.
QString databaseFor(int count) {
  // Keyed by count and kept until the program ends, so only the first server for a count runs
  // slapadd; later ones reuse the folder.
  static std::map<int, std::unique_ptr<QTemporaryDir>> made;
  // operator[] inserts an empty pointer for a new count, which the check below fills.
  auto &dir = made[count];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    const QString r = dir->path();
    QDir(r).mkdir("db");
    writeFile(r + "/slapd.conf", configuration(r, r + "/db"));
    writeFile(r + "/people.ldif", people(count));
    QByteArray said;
    // -q loads without the usual checks; slapadd's merged output goes into the exception.
    if (run("/usr/sbin/slapadd", {"-q", "-f", r + "/slapd.conf", "-l", r + "/people.ldif"}, &said) != 0)
      throw std::runtime_error("slapadd failed: " + said.toStdString());
  }
  // Callers copy this folder; they never serve it directly.
  return dir->path() + "/db";
}

// Port 0 lets the kernel choose a free port. The probe closes when it leaves scope, so another
// program may take the port before slapd binds it, which the constructor's retry loop covers.
int freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no free port");
  return probe.serverPort();
}

} // namespace

// i = 45 gives kFirst[5] and kLast[1]: "Felix Fischer 45".
QString generatedName(int i) { return QStringLiteral("%1 %2 %3").arg(kFirst[i % 40], kLast[(i / 40) % 16]).arg(i); }
// i = 45 gives "+49 30 100045"; the mobile below is "+49 170 200045".
QString generatedNumber(int i) { return QStringLiteral("+49 30 %1").arg(100000 + i); }
QString generatedMobile(int i) { return QStringLiteral("+49 170 %1").arg(200000 + i); }
QString generatedMail(int i) { return QStringLiteral("p%1@example.org").arg(i); }

SlapdServer::SlapdServer(int count) {
  e2e::requirePackageFile("/usr/sbin/slapd", "slapd");
  e2e::requirePackageFile("/usr/bin/ldapsearch", "ldap-utils");
  const QString r = root_.path();
  if (run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                      "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", r + "/key.pem", "-out", r + "/cert.pem"}) !=
      0)
    throw std::runtime_error("no test certificate");
  // cp -a gives this server a private copy, so writes never reach the shared database or other
  // servers.
  if (run("cp", {"-a", databaseFor(count), r + "/db"}) != 0) throw std::runtime_error("the database was not copied");
  // Rewritten with this server's root, so its pid file, certificate and key resolve inside root_.
  writeFile(r + "/slapd.conf", configuration(r, r + "/db"));
  // slapd binds the ports it is given: one taken between the choice and
  // the start shows as a slapd that ended, and another pair is chosen.
  for (int attempt = 0; attempt < 5 && !process_; ++attempt) {
    port_ = freePort();
    tlsPort_ = freePort();
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::MergedChannels);
    // slapd's output is kept in the log, which is quoted when no attempt succeeds.
    p->setStandardOutputFile(r + "/log");
    // -d 0 keeps slapd in the foreground, so this QProcess stays its owner.
    p->start("/usr/sbin/slapd",
             {"-f", r + "/slapd.conf", "-h",
              QStringLiteral("ldap://127.0.0.1:%1/ ldaps://127.0.0.1:%2/").arg(port_).arg(tlsPort_), "-d", "0"});
    if (!p->waitForStarted()) throw std::runtime_error("slapd did not start");
    QElapsedTimer waited;
    waited.start();
    bool ready = false;
    // Polls the root DSE for up to 30 s and stops early when slapd exits, for example because a
    // port was taken.
    while (!ready && p->state() == QProcess::Running && !waited.hasExpired(30000))
      ready = run("/usr/bin/ldapsearch", {"-x", "-H", ldapUrl(), "-b", "", "-s", "base", "-LLL", "1.1"}, nullptr,
                  5000) == 0;
    // Keeping the process ends the loop; a slapd still running without answering is killed and
    // reaped before the next pair of ports.
    if (ready) process_ = std::move(p);
    else if (p->state() == QProcess::Running) {
      ::kill(pid_t(p->processId()), SIGKILL);
      p->waitForFinished();
    }
  }
  // After five failed attempts, the log of the last one goes into the exception.
  if (!process_) {
    QFile log(r + "/log");
    log.open(QIODevice::ReadOnly);
    throw std::runtime_error("slapd did not answer: " + log.readAll().toStdString());
  }
}

// Kills and reaps slapd before root_, declared first, removes its folder.
SlapdServer::~SlapdServer() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    ::kill(pid_t(process_->processId()), SIGKILL);
    process_->waitForFinished();
  }
}

QString SlapdServer::ldapUrl() const { return QStringLiteral("ldap://127.0.0.1:%1").arg(port_); }
QString SlapdServer::ldapsUrl() const { return QStringLiteral("ldaps://127.0.0.1:%1").arg(tlsPort_); }

// Converts the PEM certificate to DER inside root_ and hashes those bytes, giving the SHA-256 as
// lowercase hex.
QByteArray SlapdServer::certificateSha256() const {
  QByteArray der;
  if (run("openssl", {"x509", "-in", certificatePath(), "-outform", "DER", "-out", root_.path() + "/cert.der"}) != 0)
    throw std::runtime_error("the certificate was not read");
  QFile f(root_.path() + "/cert.der");
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// The exit code is ignored because ldapsearch ends nonzero on "size limit exceeded" while still
// printing the entries.
QStringList SlapdServer::ldapsearchNames(const QByteArray &filter, int page) const {
  QByteArray out;
  // The first `page` entries in one request, as the program asks for its
  // first page; ldapsearch ends with "size limit exceeded" when there are more.
  run("/usr/bin/ldapsearch",
      {"-x", "-LLL", "-o", "ldif-wrap=no", "-H", ldapUrl(), "-b", kBase, "-z", QString::number(page),
       QString::fromUtf8(filter), "cn"},
      &out);
  QStringList names;
  // Only plain "cn: " lines count; base64 values ("cn:: ", as Mallory's) are skipped, and
  // ldif-wrap=no keeps each value on one line.
  for (const QByteArray &line : out.split('\n'))
    if (line.startsWith("cn: ")) names << QString::fromUtf8(line.mid(4));
  return names;
}

} // namespace directorytest
