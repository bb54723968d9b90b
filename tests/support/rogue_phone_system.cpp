/*
 * A UDP SIP peer for tests that answers each request in the one bad way its Behaviour picks.
 * Datagrams arriving on socket_ trigger readAll, which parses the request line, records the method
 * and hands the request to answer. answer chooses which responses to send. reply builds each
 * response from the request's own Via, From, To, Call-ID and CSeq, and notify sends in-dialog
 * NOTIFYs. The INVITE that answer stores in invite_ is the state shared with later CANCEL and
 * REFER handling, and notifies_ numbers the NOTIFYs.
 */
#include "support/rogue_phone_system.h"

#include <QNetworkDatagram>

#include <stdexcept>

namespace phonetest {
namespace {

// The SDP body sent with the 200 OK to an INVITE in every behaviour that reaches the default case.
constexpr char kAnswer[] = "v=0\r\no=rogue 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                           "m=audio 9 RTP/AVP 0\r\na=inactive\r\n";

} // namespace

RoguePhoneSystem::RoguePhoneSystem(Behaviour behaviour) : behaviour_(behaviour) {
  // Both sockets ask for port 0, so the system picks a free port for each; the rig throws if
  // either bind fails.
  if (!socket_.bind(QHostAddress::LocalHost, 0) || !redirectTarget_.bind(QHostAddress::LocalHost, 0))
    throw std::runtime_error("no port for the rogue phone system");
  // readyRead is only delivered while an event loop runs, so nothing is answered between the
  // test's waits.
  QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { readAll(); });
}

bool RoguePhoneSystem::redirectTargetHeardAnything() const { return redirectTarget_.hasPendingDatagrams(); }

// Scans only the header section, case-insensitively, and returns the trimmed value of the first
// matching line, or an empty array when there is none.
QByteArray RoguePhoneSystem::Request::header(const QByteArray &name) const {
  for (const QByteArray &line : raw.split('\n')) {
    const QByteArray l = line.trimmed();
    // A blank line ends the headers, so lines of the body are never taken for headers.
    if (l.isEmpty()) break;
    if (l.toLower().startsWith(name.toLower() + ":")) return l.mid(name.size() + 1).trimmed();
  }
  return {};
}

QList<QByteArray> RoguePhoneSystem::Request::vias() const {
  QList<QByteArray> lines;
  for (const QByteArray &line : raw.split('\n')) {
    const QByteArray l = line.trimmed();
    if (l.isEmpty()) break;
    // Compact "v:" lines are kept alongside full "Via:" lines, in order, so that reply can echo
    // all of them.
    if (l.toLower().startsWith("via:") || l.toLower().startsWith("v:")) lines << l;
  }
  return lines;
}

void RoguePhoneSystem::readAll() {
  while (socket_.hasPendingDatagrams()) {
    const QNetworkDatagram d = socket_.receiveDatagram();
    Request r;
    r.raw = d.data();
    r.from = d.senderAddress();
    r.port = quint16(d.senderPort());
    // The request line is everything up to the first '\r'. For "INVITE sip:201@h SIP/2.0",
    // first[0] is the method and first[1] is the URI.
    const QList<QByteArray> first = r.raw.left(r.raw.indexOf('\r')).split(' ');
    if (first.size() < 3 || first[0] == "SIP/2.0") continue; // an answer to one of ours
    r.method = first[0];
    r.uri = first[1];
    // Each request is recorded before it is answered, so retransmissions appear once for each time
    // they arrive.
    methods_ << r.method;
    answer(r);
  }
}

void RoguePhoneSystem::reply(const Request &r, int status, const QByteArray &phrase, const QByteArray &extra,
                             const QByteArray &body) {
  QByteArray to = r.header("To");
  // A final or provisional answer above 100 needs a to-tag: "<sip:201@h>" becomes
  // "<sip:201@h>;tag=rogue", while a 100 Trying goes out untagged.
  if (status > 100 && !to.contains(";tag=")) to += ";tag=rogue";
  QByteArray m = "SIP/2.0 " + QByteArray::number(status) + ' ' + phrase + "\r\n";
  for (const QByteArray &via : r.vias()) m += via + "\r\n";
  m += "From: " + r.header("From") + "\r\nTo: " + to + "\r\nCall-ID: " + r.header("Call-ID") +
       "\r\nCSeq: " + r.header("CSeq") + "\r\n" + extra;
  if (!body.isEmpty()) m += "Content-Type: application/sdp\r\n";
  m += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  // The reply goes back to the datagram's source address and port, not to the address in the Via
  // header.
  socket_.writeDatagram(m, r.from, r.port);
}

void RoguePhoneSystem::notify(const Request &refer, const QByteArray &frag) {
  ++notifies_;
  const QByteArray contact = "<sip:201@" + domain().toUtf8() + ">";
  // The NOTIFY goes to the URI inside the angle brackets of the stored INVITE's Contact. If a
  // bracket is missing, the value is kept as it is.
  QByteArray target = invite_.header("Contact");
  target = target.mid(target.indexOf('<') + 1);
  target = target.left(target.indexOf('>'));
  // "CSeq: 5 REFER" gives "5", which names the subscription in Event: refer;id=5.
  const QByteArray referSeq = refer.header("CSeq").split(' ').value(0);
  const QByteArray body = frag + "\r\n";
  // From and To are swapped relative to the INVITE because the NOTIFY flows in the other
  // direction. notifies_ gives each NOTIFY its own branch and a CSeq of 100+n, so the third one
  // carries CSeq 103.
  QByteArray m = "NOTIFY " + target + " SIP/2.0\r\nVia: SIP/2.0/UDP " + domain().toUtf8() + ";branch=z9hG4bK-rogue-" +
                 QByteArray::number(notifies_) + "\r\nMax-Forwards: 70\r\nFrom: " + invite_.header("To") +
                 ";tag=rogue\r\nTo: " + invite_.header("From") + "\r\nCall-ID: " + invite_.header("Call-ID") +
                 "\r\nCSeq: " + QByteArray::number(100 + notifies_) + " NOTIFY\r\nContact: " + contact +
                 "\r\nEvent: refer;id=" + referSeq +
                 "\r\nSubscription-State: active;expires=60\r\n"
                 "Content-Type: message/sipfrag\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body;
  socket_.writeDatagram(m, invite_.from, invite_.port);
}

void RoguePhoneSystem::answer(const Request &r) {
  const QByteArray contact = "Contact: <sip:201@" + domain().toUtf8() + ">\r\n";
  if (behaviour_ == Behaviour::Garbage) {
    // The same datagram is sent whatever the method, and it is sent before the method is looked
    // at.
    socket_.writeDatagram(QByteArray("SIP/2.0 ok\r\n\x01\x02\xff garbage ") + QByteArray(600, '\x7f'), r.from, r.port);
    return;
  }
  if (r.method == "INVITE") {
    // Stored before the switch, so a later CANCEL or REFER answers within this INVITE's dialog.
    invite_ = r;
    switch (behaviour_) {
    case Behaviour::Redirect:
      // With a reason phrase no person should have to read whole.
      reply(r, 302, "Moved Temporarily " + QByteArray(4000, 'x'),
            "Contact: <sip:201@127.0.0.1:" + QByteArray::number(redirectTarget_.localPort()) + ">\r\n");
      return;
    case Behaviour::FloodRinging:
      reply(r, 100, "Trying");
      // Sends one 100 Trying and then a hundred 180 Ringing responses, and never a final answer.
      for (int i = 0; i < 100; ++i) reply(r, 180, "Ringing", contact);
      return;
    default: reply(r, 200, "OK", contact, kAnswer); return;
    }
  }
  // Once the INVITE has been answered, every later request goes unanswered, ACK and BYE included.
  if (behaviour_ == Behaviour::VanishAfterAnswer) return;
  if (r.method == "CANCEL") {
    reply(r, 200, "OK");
    Request invite = invite_;
    // Sends the 487 for the stored INVITE, carrying that INVITE's Via and CSeq, after the 200 OK
    // to the CANCEL.
    reply(invite, 487, "Request Terminated");
    return;
  }
  if (r.method == "REFER") {
    reply(r, 202, "Accepted", contact);
    // NoNotify reaches this point too, but it sends no NOTIFY at all.
    if (behaviour_ == Behaviour::FloodNotify)
      for (int i = 0; i < 100; ++i) notify(r, "SIP/2.0 100 Trying");
    return;
  }
  if (r.method == "ACK") return;
  // Any other method, such as BYE or OPTIONS, gets a bare 200 OK.
  reply(r, 200, "OK");
}

} // namespace phonetest
