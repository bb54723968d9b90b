#pragma once
// Click-to-dial through the office phone system: the program calls the
// user's own phone on the user's account, and once the phone is picked up
// asks it (REFER) to call the contact, following its reports (NOTIFY) until
// the contact's phone rings or answers. The SIP stack behind this interface
// lives in the phone module (phone_module.h), loaded at the first dial.

#include <QByteArray>
#include <QString>

#include <functional>

// How the user's phone is joined to the contact once it has answered.
enum class PhoneConnectBy {
  Automatic,  // a transfer (REFER), and the program's own connection where the transfer is refused
  Transfer,   // a transfer only
  ThirdParty, // the program connects both calls itself and holds them (RFC 3725)
};

struct PhoneAccount {
  QString account;   // sip:200@pbx.example.org, whose host is the phone system's domain
  QString phone;     // sip:201@pbx.example.org, the user's own phone
  QString proxy;     // optional outbound proxy, a sip: URI
  QString transport; // "udp", "tcp" or "tls"
  QString user;      // the digest user name
  QString password;
  // The password is still being read from the secret store: the dial goes
  // ahead without it, and a challenge waits for ClickToDial::givePassword.
  bool passwordToFollow = false;
  int ringSeconds = 30;         // how long the user's phone, and then the contact's, may ring unanswered
  QByteArray pinnedCertificate; // SHA-256 hex of a certificate the user trusted
  // What the user's phone shows as the caller while it rings: whom it is
  // about to be connected to.
  QString shownToPhone;
  bool answersByItself = false; // the user's phone is asked to pick up at once
  PhoneConnectBy connectBy = PhoneConnectBy::Automatic;
};

// How far a dial has come, as the call window tells it.
enum class PhoneStage {
  CallingYourPhone,  // the user's phone is being called
  YourPhoneRinging,  // it rings: the user should pick it up
  ConnectingContact, // it answered and is asked to call the contact
  ContactTrying,     // it reports that it is calling the contact
  ContactRinging,    // the contact's phone rings
  BothConnected,     // the program holds both calls, joined: the two phones talk until one hangs up
};

enum class PhoneOutcome {
  Connected,            // the contact answered, or rings with the call the user's phone now holds; for
                        // calls the program held, the call is over
  PhoneSystemSaid,      // a final answer that ended it: status and phrase tell which, contactSide whose
  PhoneDidNotAnswer,    // the user's phone rang past ringSeconds
  WrongPassword,        // the phone system refused the credentials
  PhoneNotRegistered,   // the user's phone is not known to the phone system now
  ReferRefused,         // the user's phone does not take transfers
  NoReport,             // the phone took the transfer but told nothing of it in time
  Unreachable,          // no answer from the phone system at all
  SystemLost,           // the phone system stopped answering while the user's phone rang
  CertificateUntrusted, // TLS: the server's certificate is not trusted
  PlainPortForTls,      // TLS: the port answered, but not in TLS
  Cancelled,            // the user closed the dialing window
  Reachable,            // a test: everything answered as it should
};

struct PhoneResult {
  PhoneOutcome outcome = PhoneOutcome::Unreachable;
  int status = 0;         // the SIP status the outcome rests on, when there is one
  QString phrase;         // its reason phrase
  QByteArray certificate; // CertificateUntrusted: SHA-256 hex of the certificate shown
  // The status came from the user's phone's report on its call to the
  // contact, not from the call to the user's own phone.
  bool contactSide = false;
  // Unreachable, PlainPortForTls: where the phone system was looked for (host:port).
  QString server;
};

class ClickToDial {
public:
  using Done = std::function<void(const PhoneResult &)>;
  virtual ~ClickToDial() = default;
  // Calls the user's phone and transfers it to `target` (a sip: URI); `done`
  // is called once, from the event loop, when it is over. `progress` is
  // called as each stage is reached.
  using Progress = std::function<void(PhoneStage)>;
  virtual void dial(const PhoneAccount &account, const QString &target, Progress progress, Done done) = 0;
  // Asks the user's phone (through the phone system, with the credentials)
  // whether it is there: Reachable, or what is wrong.
  virtual void test(const PhoneAccount &account, Done done) = 0;
  // Ends what is under way (BYE or CANCEL on the program's legs); `done` is
  // called with Cancelled (Connected for calls the program held joined)
  // unless it had already been.
  virtual void cancel() = 0;
  // The program ends: the calls it holds are ended (BYE) at once, with
  // no callback.
  virtual void endAtOnce() = 0;
  // The password of the dial under way, started with passwordToFollow; a
  // challenge that came before it is answered now. Ignored when no dial
  // waits for one.
  virtual void givePassword(const QString &password) = 0;
};
