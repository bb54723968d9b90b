/*
 * Starts and controls the processes the phone tests run against: kamailio as the phone system and
 * baresip instances as phones. Each writes its configuration into its own temporary folder, runs
 * as the leader of its own process group with its merged output in a log file, and is judged ready
 * by polling. Ports are picked free at the moment of starting, and a server whose log reports a
 * port taken is killed and started again on new ones. Every query on a phone or the system reads
 * the log file afresh, so it sees what was written up to that call. waitFor keeps the Qt event
 * loop running while it polls.
 */
#include "support/phone_rig.h"

#include "support/listening_sockets.h"
#include "support/required_package.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>
#include <QUdpSocket>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace phonetest {
namespace {

// A port free for UDP and TCP at once (the servers listen on both); with
// `alsoNext`, the port above it is free for TCP too (baresip takes it for
// TLS). Free only now: the rigs start again on another one when a server
// finds it taken.
int freePort(bool alsoNext = false) {
  // Up to 50 tries: UDP binds to port 0 so the system picks a number, then TCP must listen on that
  // same number. All of these sockets close when the loop body ends, so the port is known free
  // only at this moment.
  for (int i = 0; i < 50; ++i) {
    QUdpSocket udp;
    if (!udp.bind(QHostAddress::LocalHost, 0)) continue;
    const quint16 port = udp.localPort();
    QTcpServer tcp, next;
    // The port < 65535 check keeps port + 1 inside 16 bits; at 65535 it would wrap to 0 as a
    // quint16, which listen treats as any port.
    if (tcp.listen(QHostAddress::LocalHost, port) &&
        (!alsoNext || (port < 65535 && next.listen(QHostAddress::LocalHost, port + 1))))
      return port;
  }
  throw std::runtime_error("no free port");
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  // A short write counts as a failure just as a failed open does.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write a test file");
}

// Started as the leader of a process group of its own, so that the server
// and every child it forks end together.
std::unique_ptr<QProcess> startGroup(const QString &program, const QStringList &arguments, const QString &logFile) {
  auto p = std::make_unique<QProcess>();
  // Runs in the child before exec: setpgid(0, 0) makes the child's pid its group id, so kill(-pid)
  // in killGroup reaches the server and every process it forks.
  p->setChildProcessModifier([] { ::setpgid(0, 0); });
  // One descriptor for both: two opened on the same file each write from
  // their own offset and overwrite each other's lines.
  p->setProcessChannelMode(QProcess::MergedChannels);
  // Opened with truncation, so each retry's log holds only that attempt's output, which
  // foundPortTaken then reads.
  p->setStandardOutputFile(logFile);
  p->start(program, arguments);
  if (!p->waitForStarted(10000)) throw std::runtime_error("a test server did not start");
  return p;
}

// Kills the whole group with SIGKILL and resets the pointer. A second call then returns at once,
// so kill() followed by the destructor is harmless, and running() reports false afterwards.
void killGroup(std::unique_ptr<QProcess> &p) {
  if (!p) return;
  const pid_t pid = pid_t(p->processId());
  if (pid > 0) ::kill(-pid, SIGKILL);
  p->waitForFinished(10000);
  p.reset();
}

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char *const kUsers[] = {"200", "201", "202", "203", "300"};

const QString kKamailioModules = QStringLiteral("/usr/lib/x86_64-linux-gnu/kamailio/modules/");
// What the phone system's configuration loads, all shipped in kamailio.
const char *const kKamailioModuleNames[] = {"tm",      "sl",       "rr",   "pv",      "maxfwd", "usrloc", "registrar",
                                            "textops", "siputils", "xlog", "db_text", "auth",   "auth_db"};
const QString kBaresipModules = QStringLiteral("/usr/lib/baresip/modules/");
const char *const kBaresipModuleNames[] = {"g711", "ausine", "aufile", "menu", "account"};

// Tries a server's start up to a few times: `start` returns false when the
// server found a port it was given taken, and is called again to choose
// new ones.
void startRetryingOnTakenPorts(const std::function<bool()> &start, const char *server) {
  // Each attempt chooses fresh ports; a sixth taken port is not retried.
  for (int attempt = 0; attempt < 5; ++attempt)
    if (start()) return;
  throw std::runtime_error(std::string(server) + " found its ports taken five times in a row");
}

} // namespace

// The test is checked before any waiting, so one that already holds returns true at once.
// Otherwise each round runs events for up to 50 ms and then sleeps 50 ms, so the polling step is
// roughly 100 ms.
bool waitFor(const std::function<bool()> &test, int ms) {
  QElapsedTimer t;
  t.start();
  while (!test()) {
    if (t.hasExpired(ms)) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(50);
  }
  return true;
}

PhoneSystem::PhoneSystem(Transports transports) {
  e2e::requirePackageFile("/usr/sbin/kamailio", "kamailio");
  for (const char *module : kKamailioModuleNames)
    e2e::requirePackageFile(kKamailioModules + module + ".so", "kamailio");
  const bool withTls = transports == Transports::AlsoTls;
  if (withTls) e2e::requirePackageFile(kKamailioModules + "tls.so", "kamailio-tls-modules");
  const QString r = root_.path();
  if (withTls) {
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", r + "/key.pem", "-out", r + "/cert.pem"});
    openssl.waitForFinished(60000);
    if (openssl.exitCode() != 0) throw std::runtime_error("no test certificate");
    writeFile(r + "/tls.cfg",
              QStringLiteral("[server:default]\nmethod = TLSv1.2+\nverify_certificate = no\n"
                             "require_certificate = no\nprivate_key = %1/key.pem\ncertificate = %1/cert.pem\n"
                             "[client:default]\nverify_certificate = no\nrequire_certificate = no\n")
                  .arg(r)
                  .toUtf8());
  }
  QDir().mkpath(r + "/db");
  // The result of the copy is not checked.
  QFile::copy("/usr/share/kamailio/dbtext/kamailio/version", r + "/db/version");
  QByteArray subscribers = "id(int,auto) username(string) domain(string) password(string) \n";
  int id = 1;
  for (const char *user : kUsers)
    subscribers += QStringLiteral("%1:%2:127.0.0.1:pw%2\n").arg(id++).arg(QLatin1String(user)).toUtf8();
  writeFile(r + "/db/subscriber", subscribers);
  QString modules = "mpath=\"" + kKamailioModules + "\"\n";
  // TLS first, so that it sets up the TLS library before any other module touches it.
  if (withTls)
    modules += QStringLiteral("loadmodule \"tls.so\"\nmodparam(\"tls\", \"config\", \"%1/tls.cfg\")\n").arg(r);
  for (const char *module : kKamailioModuleNames) modules += QStringLiteral("loadmodule \"%1.so\"\n").arg(module);
  // The routing script: a REFER inside a dialog to a number starting with 202 gets 501. An INVITE
  // carrying an Expires header sets its transaction timer from that header, so "Expires: 20" makes
  // it ring at most 20000 ms. Each routed request is logged as a "ROUTED" line, which routed()
  // searches.
  const QString settings = QStringLiteral(R"cfg(modparam("usrloc", "db_mode", 0)
modparam("auth_db", "db_url", "text://%1/db")
modparam("auth_db", "calculate_ha1", yes)
modparam("auth_db", "password_column", "password")
modparam("auth_db", "load_credentials", "")

request_route {
  if (!mf_process_maxfwd_header("10")) { sl_send_reply("483","Too Many Hops"); exit; }
  xlog("L_INFO", "ROUTED $rm $ru from $fu\n");
  if (has_totag()) {
    if (loose_route()) {
      if (is_method("REFER") && $rU=~"^202") { sl_send_reply("501","Not Implemented"); exit; }
      t_relay(); exit;
    }
    if (is_method("ACK")) { if (t_check_trans()) t_relay(); exit; }
    sl_send_reply("404","Not here"); exit;
  }
  if (is_method("CANCEL")) { if (t_check_trans()) t_relay(); exit; }
  if (is_method("REGISTER")) {
    if (!auth_check("$fd", "subscriber", "1")) { auth_challenge("$fd", "0"); exit; }
    save("location"); exit;
  }
  if (is_method("INVITE|REFER|MESSAGE|SUBSCRIBE|OPTIONS")) {
    if (!proxy_authorize("$fd", "subscriber")) { proxy_challenge("$fd", "0"); exit; }
    consume_credentials();
  }
  if (is_method("INVITE|SUBSCRIBE|REFER")) record_route();
  if (!lookup("location")) { sl_send_reply("404","Not Found"); exit; }
  # As an office phone system does: an INVITE rings no longer than it asks.
  if (is_method("INVITE") && is_present_hf("Expires")) {
    $var(ring) = $(hdr(Expires){s.int}) * 1000;
    xlog("L_INFO", "RINGS AT MOST $var(ring) ms\n");
    t_set_fr("$var(ring)");
  }
  t_relay();
}
)cfg")
                               .arg(r);
  startRetryingOnTakenPorts(
      [&] {
        port_ = freePort();
        // The TLS port is a separately chosen free port, not port_ + 1.
        tlsPort_ = withTls ? freePort() : 0;
        QString listen =
            QStringLiteral("listen=udp:127.0.0.1:%1\nlisten=tcp:127.0.0.1:%1\nalias=\"127.0.0.1:%1\"\n").arg(port_);
        if (withTls) listen += QStringLiteral("listen=tls:127.0.0.1:%1\nenable_tls=yes\n").arg(tlsPort_);
        writeFile(r + "/kamailio.cfg", ("#!KAMAILIO\ndebug=2\nlog_stderror=yes\nchildren=1\ntcp_children=1\n"
                                        "auto_aliases=no\n" +
                                        listen + modules + settings)
                                           .toUtf8());
        process_ = startGroup("/usr/sbin/kamailio", {"-f", r + "/kamailio.cfg", "-DD", "-E", "-Y", r, "-P", r + "/pid"},
                              r + "/log");
        // It binds every port before it forks its workers, and ends when one is taken.
        const long group = long(process_->processId());
        // Stops waiting once the group holds every port or kamailio has ended. listening is false
        // only when 20 s pass with neither.
        const bool listening = waitFor(
            [&] {
              return process_->state() != QProcess::Running ||
                     (e2e::groupHoldsPort(group, port_, e2e::Protocol::Udp) &&
                      e2e::groupHoldsPort(group, port_, e2e::Protocol::Tcp) &&
                      (!withTls || e2e::groupHoldsPort(group, tlsPort_, e2e::Protocol::Tcp)));
            },
            20000);
        if (listening && process_->state() == QProcess::Running) return true;
        const QByteArray said = log();
        killGroup(process_);
        // A taken port makes the attempt return false so a retry picks new ports. Any other
        // failure throws with the log's text.
        if (e2e::foundPortTaken(said)) return false;
        throw std::runtime_error((listening ? "kamailio ended: " : "kamailio did not listen: ") + said.toStdString());
      },
      "kamailio");
}

PhoneSystem::~PhoneSystem() { killGroup(process_); }

void PhoneSystem::kill() { killGroup(process_); }

// openssl prints a line such as "sha256 Fingerprint=AB:CD:..."; the part after '=' loses its
// colons and is lowercased, so "AB:CD" becomes "abcd".
QByteArray PhoneSystem::certificateSha256() const {
  QProcess openssl;
  openssl.start("openssl", {"x509", "-in", root_.path() + "/cert.pem", "-noout", "-fingerprint", "-sha256"});
  openssl.waitForFinished(30000);
  const QByteArray line = openssl.readAllStandardOutput();
  return line.mid(line.indexOf('=') + 1).trimmed().replace(":", "").toLower();
}

QByteArray PhoneSystem::log() const { return readAll(root_.path() + "/log"); }

bool PhoneSystem::routed(const QByteArray &method, const QString &user) const {
  for (const QByteArray &line : log().split('\n'))
    if (line.contains("ROUTED " + method + " ") && line.endsWith(" from " + address(user).toUtf8())) return true;
  return false;
}

Phone::Phone(const PhoneSystem &system, const QString &user, Answer answer, const QString &busyWith, Trace trace,
             Console console) {
  e2e::requirePackageFile("/usr/bin/baresip", "baresip-core");
  for (const char *module : kBaresipModuleNames)
    e2e::requirePackageFile(kBaresipModules + module + ".so", "baresip-core");
  const QString r = root_.path();
  writeFile(r + "/accounts", QStringLiteral("<%1;transport=udp>;auth_pass=pw%2;answermode=%3;regint=600\n")
                                 .arg(system.address(user), user, answer == Answer::AtOnce ? "auto" : "manual")
                                 .toUtf8());
  writeFile(r + "/contacts", "");
  QString modules = "module_path " + kBaresipModules + "\n";
  for (const char *module : kBaresipModuleNames) modules += QStringLiteral("module %1.so\n").arg(module);
  if (console == Console::Udp) {
    e2e::requirePackageFile(kBaresipModules + "cons.so", "baresip-core");
    modules += QStringLiteral("module cons.so\n");
  }
  QStringList arguments{"-f", r};
  if (trace == Trace::Sip) arguments << "-s";
  // A Busy phone dials `busyWith` as soon as it starts.
  if (answer == Answer::Busy)
    arguments << "-e"
              << "/dial " + busyWith;
  startRetryingOnTakenPorts(
      [&] {
        // SIP on the port over UDP and TCP, and TLS on the one above it.
        QString listen = QStringLiteral("poll_method epoll\nsip_listen 127.0.0.1:%1\n").arg(freePort(true));
        if (console == Console::Udp)
          listen += QStringLiteral("cons_listen 127.0.0.1:%1\n").arg(consolePort_ = freePort());
        writeFile(r + "/config", (listen + modules +
                                  QStringLiteral("audio_player aufile,/dev/null\naudio_alert aufile,/dev/null\n"
                                                 "audio_source ausine,440\nausrc_srate 48000\nausrc_channels 2\n"
                                                 "call_max_calls %1\n")
                                      .arg(answer == Answer::Busy ? 1 : 64))
                                     .toUtf8());
        process_ = startGroup("/usr/bin/baresip", arguments, r + "/log");
        // It ends at once when a port is taken.
        if (waitFor([&] { return log().contains("200 OK") || process_->state() != QProcess::Running; }, 20000) &&
            process_->state() == QProcess::Running)
          return true;
        const QByteArray said = log();
        killGroup(process_);
        if (e2e::foundPortTaken(said)) return false;
        throw std::runtime_error("baresip did not register: " + said.toStdString());
      },
      "baresip");
  // Only a Busy phone also waits until its own outgoing call is established.
  if (answer == Answer::Busy && !waitFor([&] { return log().contains("Call established"); }, 20000))
    throw std::runtime_error("the busy phone's own call was not set up: " + log().toStdString());
}

Phone::~Phone() { killGroup(process_); }

QByteArray Phone::log() const { return readAll(root_.path() + "/log"); }

QList<QByteArray> Phone::events() const {
  // A call's running figures are rewritten in place with carriage returns.
  QList<QByteArray> lines;
  // Turning '\r' into '\n' splits each in-place rewrite of the running figures into its own line,
  // and those lines, which carry " audio=", are dropped.
  for (const QByteArray &line : log().replace('\r', '\n').split('\n'))
    if (!line.trimmed().isEmpty() && !line.contains(" audio=")) lines << line;
  return lines;
}

int Phone::callsFrom(const QString &from) const {
  int calls = 0;
  // Each line naming `from`'s address with either phrase counts once.
  for (const QByteArray &line : events())
    if ((line.contains("Incoming call from") || line.contains("answering call")) &&
        line.contains("sip:" + from.toUtf8() + "@"))
      ++calls;
  return calls;
}

bool Phone::callEndedWith(const QString &other) const {
  for (const QByteArray &line : events())
    if (line.contains("sip:" + other.toUtf8() + "@") && (line.contains("terminated") || line.contains("closed")))
      return true;
  return false;
}

void Phone::command(const QByteArray &line) const {
  QUdpSocket socket;
  // A single datagram with nothing read back. Without Console::Udp, consolePort_ is still 0.
  socket.writeDatagram(line + "\n", QHostAddress::LocalHost, quint16(consolePort_));
}

// Stops the whole process group, not just the baresip process; thaw sends SIGCONT to the same
// group.
void Phone::freeze() { ::kill(-pid_t(process_->processId()), SIGSTOP); }

void Phone::thaw() { ::kill(-pid_t(process_->processId()), SIGCONT); }

bool Phone::rangFrom(const QString &from) const {
  // Nothing else a phone logs names another number's address.
  return log().contains("sip:" + from.toUtf8() + "@");
}

} // namespace phonetest
