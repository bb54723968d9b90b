#pragma once
// A phone system that misbehaves, on UDP at 127.0.0.1: a few lines of SIP
// written for the test, answering the program's requests in one chosen bad
// way and keeping what it was sent. It answers from the test's own event
// loop (phonetest::waitFor runs it).

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUdpSocket>

namespace phonetest {

class RoguePhoneSystem {
public:
  enum class Behaviour {
    Garbage,           // every request answered with bytes that are not SIP
    Redirect,          // the INVITE answered "302 Moved Temporarily xxxx…" (4000 x) to another server
    FloodRinging,      // a hundred "180 Ringing" at once, and never a final answer
    NoNotify,          // the phone answers and takes the transfer, and never reports on it
    FloodNotify,       // the transfer's reports come by the hundred, all "100 Trying"
    VanishAfterAnswer, // the phone answers, then nothing answers any more
  };

  explicit RoguePhoneSystem(Behaviour behaviour);
  QString domain() const { return QStringLiteral("127.0.0.1:%1").arg(socket_.localPort()); }
  QString address(const QString &user) const { return QStringLiteral("sip:%1@%2").arg(user, domain()); }
  // Where Redirect sends the program: a socket that must hear nothing.
  int redirectPort() const { return redirectTarget_.localPort(); }
  bool redirectTargetHeardAnything() const;
  // The methods of the requests received, in order (retransmissions too).
  QList<QByteArray> methods() const { return methods_; }
  bool received(const QByteArray &method) const { return methods_.contains(method); }

private:
  struct Request {
    QByteArray method, uri, raw;
    QHostAddress from;
    quint16 port = 0;
    QByteArray header(const QByteArray &name) const;
    QList<QByteArray> vias() const;
  };
  void readAll();
  void answer(const Request &r);
  void reply(const Request &r, int status, const QByteArray &phrase, const QByteArray &extra = {},
             const QByteArray &body = {});
  void notify(const Request &refer, const QByteArray &frag);

  Behaviour behaviour_;
  QUdpSocket socket_;
  QUdpSocket redirectTarget_;
  QList<QByteArray> methods_;
  Request invite_;
  int notifies_ = 0;
};

} // namespace phonetest
