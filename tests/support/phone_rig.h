#pragma once
// What the phone-system tests run against, all on 127.0.0.1 with ports
// chosen at run time: Debian's kamailio as the office phone system
// (registrar and proxy, digest authentication from a db_text table) and
// baresip instances as desk phones, each with a private configuration
// folder. Every process is started in a process group of its own and the
// whole group is killed when its owner goes, so nothing is left behind.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace phonetest {

// The accounts the phone system knows: 200 (the program's), 201, 202, 203
// and 300, each with the password "pw" + its number. Transfers asked of
// phone 202 are refused by the phone system with 501, as a phone that does
// not take them would.
class PhoneSystem {
public:
  // With Tls, the server also takes TLS (on tlsPort()) with a self-signed
  // certificate whose SHA-256 is certificateSha256().
  enum class Transports { UdpTcp, AlsoTls };
  explicit PhoneSystem(Transports transports = Transports::UdpTcp);
  ~PhoneSystem();
  int tlsPort() const { return tlsPort_; }
  QByteArray certificateSha256() const;
  void kill(); // kill -9 of the whole server
  int port() const { return port_; }
  QString domain() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
  QString address(const QString &user) const { return QStringLiteral("sip:%1@%2").arg(user, domain()); }
  // The server's log: one line per request it routed ("INVITE sip:300@... from sip:201@...").
  QByteArray log() const;
  // Whether the server routed a request `method` from the account `user`.
  bool routed(const QByteArray &method, const QString &user) const;
  bool running() const { return process_ != nullptr; }

private:
  QTemporaryDir root_;
  int port_ = 0;
  int tlsPort_ = 0;
  std::unique_ptr<QProcess> process_;
};

// A baresip desk phone registered as `user`.
class Phone {
public:
  enum class Answer { AtOnce, Never, Busy };
  // With Sip, the log holds every SIP message the phone sent and received.
  enum class Trace { Off, Sip };
  // With Udp, the phone takes commands (command()) on a UDP console.
  enum class Console { Off, Udp };
  // A Busy phone takes one call at a time and is in one with `busyWith`
  // (a phone that answers) before the constructor returns, so that a
  // second call gets its "486".
  Phone(const PhoneSystem &system, const QString &user, Answer answer, const QString &busyWith = {},
        Trace trace = Trace::Off, Console console = Console::Off);
  ~Phone();
  // Whether the phone got a call from `from` (a number).
  bool rangFrom(const QString &from) const;
  // How many calls the phone got from `from` (a number).
  int callsFrom(const QString &from) const;
  // Whether a call of the phone's with `other` (a number) has ended.
  bool callEndedWith(const QString &other) const;
  QByteArray log() const;
  // The log's lines without the running figures of a call.
  QList<QByteArray> events() const;
  // Stops the phone where it is (SIGSTOP), as a phone that hangs does, and
  // lets it go on again.
  void freeze();
  void thaw();
  // Sends a command line ("/dial sip:201@...", "/hangup") to the console.
  void command(const QByteArray &line) const;

private:
  QTemporaryDir root_;
  std::unique_ptr<QProcess> process_;
  mutable QByteArray log_;
  int consolePort_ = 0;
};

// Runs `test` until it holds or `ms` pass, with the events running.
bool waitFor(const std::function<bool()> &test, int ms = 30000);

} // namespace phonetest
