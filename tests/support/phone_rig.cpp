#include "support/phone_rig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>
#include <QUdpSocket>

#include <csignal>
#include <stdexcept>

#include <unistd.h>

namespace phonetest {
namespace {

// A port free for UDP and TCP at once (the phone system listens on both).
int freePort() {
  for (int i = 0; i < 50; ++i) {
    QUdpSocket udp;
    if (!udp.bind(QHostAddress::LocalHost, 0)) continue;
    const quint16 port = udp.localPort();
    QTcpServer tcp;
    if (tcp.listen(QHostAddress::LocalHost, port)) return port;
  }
  throw std::runtime_error("no free port");
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write a test file");
}

// Started as the leader of a process group of its own, so that the server
// and every child it forks end together.
std::unique_ptr<QProcess> startGroup(const QString &program, const QStringList &arguments, const QString &logFile) {
  auto p = std::make_unique<QProcess>();
  p->setChildProcessModifier([] { ::setpgid(0, 0); });
  // One descriptor for both: two opened on the same file each write from
  // their own offset and overwrite each other's lines.
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->setStandardOutputFile(logFile);
  p->start(program, arguments);
  if (!p->waitForStarted(10000)) throw std::runtime_error("a test server did not start");
  return p;
}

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

} // namespace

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

PhoneSystem::PhoneSystem(Transports transports) : port_(freePort()) {
  const QString r = root_.path();
  QString tls;
  if (transports == Transports::AlsoTls) {
    tlsPort_ = freePort();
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
    tls = QStringLiteral("listen=tls:127.0.0.1:%1\nenable_tls=yes\nloadmodule "
                         "\"/usr/lib/x86_64-linux-gnu/kamailio/modules/tls.so\"\n"
                         "modparam(\"tls\", \"config\", \"%2/tls.cfg\")\n")
              .arg(tlsPort_)
              .arg(r);
  }
  QDir().mkpath(r + "/db");
  QFile::copy("/usr/share/kamailio/dbtext/kamailio/version", r + "/db/version");
  QByteArray subscribers = "id(int,auto) username(string) domain(string) password(string) \n";
  int id = 1;
  for (const char *user : kUsers)
    subscribers += QStringLiteral("%1:%2:127.0.0.1:pw%2\n").arg(id++).arg(QLatin1String(user)).toUtf8();
  writeFile(r + "/db/subscriber", subscribers);
  const QString config = QStringLiteral(R"cfg(#!KAMAILIO
debug=2
log_stderror=yes
children=1
tcp_children=1
auto_aliases=no
listen=udp:127.0.0.1:%1
listen=tcp:127.0.0.1:%1
alias="127.0.0.1:%1"
%3mpath="/usr/lib/x86_64-linux-gnu/kamailio/modules/"
loadmodule "tm.so"
loadmodule "sl.so"
loadmodule "rr.so"
loadmodule "pv.so"
loadmodule "maxfwd.so"
loadmodule "usrloc.so"
loadmodule "registrar.so"
loadmodule "textops.so"
loadmodule "siputils.so"
loadmodule "xlog.so"
loadmodule "db_text.so"
loadmodule "auth.so"
loadmodule "auth_db.so"
modparam("usrloc", "db_mode", 0)
modparam("auth_db", "db_url", "text://%2/db")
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
                             .arg(port_)
                             .arg(r, tls);
  writeFile(r + "/kamailio.cfg", config.toUtf8());
  process_ =
      startGroup("/usr/sbin/kamailio", {"-f", r + "/kamailio.cfg", "-DD", "-E", "-Y", r, "-P", r + "/pid"}, r + "/log");
  if (!waitFor([&] { return readAll(r + "/log").contains("INFO: <core>") || readAll(r + "/log").contains("ready"); },
               3000)) {
    // No line it is known to print: being there to a probe is enough.
  }
  QThread::msleep(300);
  if (process_->state() != QProcess::Running)
    throw std::runtime_error("kamailio ended: " + readAll(r + "/log").toStdString());
}

PhoneSystem::~PhoneSystem() { killGroup(process_); }

void PhoneSystem::kill() { killGroup(process_); }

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

Phone::Phone(const PhoneSystem &system, const QString &user, Answer answer, const QString &busyWith) {
  const QString r = root_.path();
  const int port = freePort();
  writeFile(r + "/config",
            QStringLiteral("poll_method epoll\nsip_listen 127.0.0.1:%1\n"
                           "module_path /usr/lib/baresip/modules\n"
                           "module g711.so\nmodule ausine.so\nmodule aufile.so\nmodule menu.so\nmodule account.so\n"
                           "audio_player aufile,/dev/null\naudio_alert aufile,/dev/null\n"
                           "audio_source ausine,440\nausrc_srate 48000\nausrc_channels 2\n"
                           "call_max_calls %2\n")
                .arg(port)
                .arg(answer == Answer::Busy ? 1 : 64)
                .toUtf8());
  writeFile(r + "/accounts", QStringLiteral("<%1;transport=udp>;auth_pass=pw%2;answermode=%3;regint=600\n")
                                 .arg(system.address(user), user, answer == Answer::AtOnce ? "auto" : "manual")
                                 .toUtf8());
  writeFile(r + "/contacts", "");
  QStringList arguments{"-f", r};
  if (answer == Answer::Busy)
    arguments << "-e"
              << "/dial " + busyWith;
  process_ = startGroup("/usr/bin/baresip", arguments, r + "/log");
  if (!waitFor([&] { return log().contains("200 OK"); }, 20000))
    throw std::runtime_error("baresip did not register: " + log().toStdString());
  if (answer == Answer::Busy && !waitFor([&] { return log().contains("Call established"); }, 20000))
    throw std::runtime_error("the busy phone's own call was not set up: " + log().toStdString());
}

Phone::~Phone() { killGroup(process_); }

QByteArray Phone::log() const { return readAll(root_.path() + "/log"); }

QList<QByteArray> Phone::events() const {
  // A call's running figures are rewritten in place with carriage returns.
  QList<QByteArray> lines;
  for (const QByteArray &line : log().replace('\r', '\n').split('\n'))
    if (!line.trimmed().isEmpty() && !line.contains(" audio=")) lines << line;
  return lines;
}

int Phone::callsFrom(const QString &from) const {
  int calls = 0;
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

void Phone::freeze() { ::kill(-pid_t(process_->processId()), SIGSTOP); }

void Phone::thaw() { ::kill(-pid_t(process_->processId()), SIGCONT); }

bool Phone::rangFrom(const QString &from) const {
  // Nothing else a phone logs names another number's address.
  return log().contains("sip:" + from.toUtf8() + "@");
}

} // namespace phonetest
