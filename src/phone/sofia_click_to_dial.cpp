// Click-to-dial on sofia-sip's user agent, run inside the program's own
// event loop: sofia's glib root is a source of the default glib context,
// which Qt's event dispatcher runs on Linux, so no thread is needed and every
// answer arrives between the program's other events. Everything (root, user
// agent, sockets) is made at the start of a dial or test and taken down at
// its end, so the program holds nothing of SIP while it waits.

#include "phone/sofia_click_to_dial.h"

#include "phone/sip_caller_shown.h"
#include "phone/sip_frag.h"
#include "phone/tls_probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <thread>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <sofia-sip/msg_header.h>
#include <sofia-sip/nua.h>
#include <sofia-sip/sip_header.h>
#include <sofia-sip/sip_status.h>
#include <sofia-sip/sip_tag.h>
#include <sofia-sip/su_glib.h>
#include <sofia-sip/su_log.h>
#include <sofia-sip/tport_tag.h>

#include <glib.h>

namespace {

// The program's leg carries no sound: it only sets up the call between
// the two phones, so its offer is on hold from the start.
constexpr char kOffer[] = "v=0\r\no=telvarin 1 1 IN IP4 0.0.0.0\r\ns=-\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
                          "m=audio 9 RTP/AVP 0 8\r\na=inactive\r\n";
// The phone system must say something (100 Trying at least) this soon.
constexpr int kFirstAnswerMs = 8000;
// The phone must report on the transfer (a NOTIFY) this soon after taking it.
constexpr int kReportMs = 20000;
// A test (OPTIONS) is over this soon.
constexpr int kTestMs = 8000;
// Looking at a TLS server's certificate takes at most this long.
constexpr int kProbeMs = 5000;
// A phone that rang too long is cancelled; the phone system must answer the
// CANCEL this soon, or it is taken to have gone while the phone rang.
constexpr int kCancelAnswerMs = 3000;
// The SDP answer the user's phone is acknowledged with when the contact
// never gave one: the phone ends the call at once after it (BYE follows).
constexpr char kNoMedia[] = "v=0\r\no=telvarin 1 1 IN IP4 0.0.0.0\r\ns=-\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
                            "m=audio 0 RTP/AVP 0\r\n";
// Held calls are refreshed by the phones (RFC 4028) this often where they
// take session timers, so that a call the program can no longer end (it
// was killed) ends by itself within two of these.
constexpr unsigned kSessionSeconds = 90;
// The goodbyes (BYE, CANCEL, the user agent's shutdown) get this long.
constexpr int kTakeDownMs = 4000;
// The INVITE's own limit is the ringing limit and this much more: room for
// the CANCEL and its answer.
constexpr int kExpiresSlackMs = 2 * kCancelAnswerMs;

QByteArray utf8(const QString &text) { return text.toUtf8(); }

// The address `uri` with the transport that the settings ask for.
QByteArray withTransport(const QString &uri, const QString &transport) {
  QString u = uri.trimmed();
  if (transport == QLatin1String("tls")) {
    if (u.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive)) u = QStringLiteral("sips:") + u.mid(4);
    return utf8(u);
  }
  if (transport == QLatin1String("tcp")) return utf8(u + QStringLiteral(";transport=tcp"));
  return utf8(u + QStringLiteral(";transport=udp"));
}

// A reason phrase as the user is shown it and the call log keeps it: the
// phone system chooses its words, so only printable ones and not many.
QString shownPhrase(const QString &phrase) {
  constexpr int kLongest = 80;
  QString shown;
  for (const QChar c : phrase)
    if (c.isPrint()) shown += c;
  shown = shown.simplified();
  if (shown.size() > kLongest) shown = shown.left(kLongest - 1) + QChar(0x2026);
  return shown;
}

// The address's host part, with its port: where the phone system is.
QString hostOf(const QString &uri) {
  QString rest = uri.section(QLatin1Char(':'), 1);
  if (rest.contains(QLatin1Char('@'))) rest = rest.section(QLatin1Char('@'), 1);
  return rest.section(QLatin1Char(';'), 0, 0);
}

} // namespace

struct SofiaClickToDial::Agent {
  su_root_t *root = nullptr;
  nua_t *nua = nullptr;
  nua_handle_t *handle = nullptr;
  GSource *source = nullptr;
};

SofiaClickToDial::SofiaClickToDial() {
  static const bool started = [] {
    su_init();
    // Nothing of the stack's own log reaches the terminal: it could show
    // what the phone system was sent.
    su_log_set_level(nullptr, 0);
    return true;
  }();
  (void)started;
  limit_ = new QTimer(this);
  limit_->setSingleShot(true);
  connect(limit_, &QTimer::timeout, this, &SofiaClickToDial::limitReached);
  pump_ = new QTimer(this);
  pump_->setInterval(10);
  connect(pump_, &QTimer::timeout, this, [] {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  });
}

SofiaClickToDial::~SofiaClickToDial() {
  done_ = nullptr;
  progress_ = nullptr;
  if (agent_) {
    if (agent_->nua && !shuttingDown_) nua_shutdown(agent_->nua);
    // The shutdown's own answers come through the root; a bounded wait.
    for (int i = 0; i < 40 && agent_->nua && !shutDown_; ++i) su_root_step(agent_->root, 50);
    destroyAgent();
  }
  // The program is ending: what is still shutting down is left to the
  // process's end, its callbacks (to this object) cut off first.
  for (auto &agent : retiring_) {
    if (agent->source) g_source_destroy(agent->source);
    (void)agent.release();
  }
}

QString SofiaClickToDial::server() const {
  return account_.proxy.trimmed().isEmpty() ? hostOf(account_.account) : hostOf(account_.proxy);
}

void SofiaClickToDial::whenTrusted(const PhoneAccount &account, std::function<void()> go) {
  account_ = account;
  certificates_.reset();
  if (account.transport != QLatin1String("tls")) return go();
  // The server's certificate is looked at first, off this thread: the
  // stack itself could only say that the connection failed.
  const QString server = this->server();
  const QString host = server.startsWith(QLatin1Char('[')) ? server.section(QLatin1Char(']'), 0, 0).mid(1)
                                                           : server.section(QLatin1Char(':'), 0, 0);
  const int port = server.startsWith(QLatin1Char('[')) ? server.section(QLatin1String("]:"), 1).toInt()
                                                       : server.section(QLatin1Char(':'), 1).toInt();
  limit_->start(kFirstAnswerMs + kProbeMs);
  const quint64 generation = ++generation_;
  QPointer<SofiaClickToDial> self(this);
  std::thread([self, generation, host, port, go = std::move(go)]() mutable {
    const TlsProbe probe = probeTlsServer(host, port > 0 ? port : 5061, kProbeMs);
    QMetaObject::invokeMethod(
        qApp,
        [self, generation, probe, go = std::move(go)] {
          if (self && self->generation_ == generation) self->probed(probe, go);
        },
        Qt::QueuedConnection);
  }).detach();
}

void SofiaClickToDial::probed(const TlsProbe &probe, const std::function<void()> &go) {
  if (stage_ != Stage::Calling && stage_ != Stage::Testing) return;
  if (!probe.reached)
    return finish({probe.connected ? PhoneOutcome::PlainPortForTls : PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  const bool pinned = !account_.pinnedCertificate.isEmpty() && probe.sha256 == account_.pinnedCertificate.toLower();
  if (!probe.trustedBySystem && !pinned)
    return finish({PhoneOutcome::CertificateUntrusted, 0, {}, probe.sha256, false, {}});
  // The stack trusts the system's authorities and, where the user trusted
  // it, that one certificate: should the server show another by the time
  // the stack connects, the connection fails.
  certificates_ = std::make_unique<QTemporaryDir>();
  QFile bundle(systemCertificateBundle());
  QFile authorities(certificates_->filePath(QStringLiteral("cafile.pem")));
  if (!certificates_->isValid() || !authorities.open(QIODevice::WriteOnly))
    return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  if (bundle.open(QIODevice::ReadOnly)) authorities.write(bundle.readAll());
  if (pinned) authorities.write("\n" + probe.pem);
  authorities.close();
  // The folder is the user's alone (QTemporaryDir makes it so) and goes
  // when the dial ends, key and all.
  QFile identity(certificates_->filePath(QStringLiteral("agent.pem")));
  if (identity.open(QIODevice::WriteOnly)) identity.write(throwawayIdentity());
  identity.close();
  go();
}

bool SofiaClickToDial::startAgent(const PhoneAccount &account) {
  account_ = account;
  agent_ = std::make_unique<Agent>();
  agent_->root = su_glib_root_create(this);
  if (!agent_->root) return false;
  agent_->source = su_glib_root_gsource(agent_->root);
  g_source_attach(agent_->source, nullptr);
  // Where Qt was started without glib (QT_NO_GLIB), the context is run from
  // a timer for as long as a dial or test lasts, never while the program
  // waits.
  const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) pump_->start();
  const QByteArray proxy = withTransport(
      account.proxy.trimmed().isEmpty() ? QStringLiteral("sip:") + hostOf(account.account) : account.proxy,
      account.transport);
  const bool tls = account.transport == QLatin1String("tls");
  const QByteArray certificates = certificates_ ? QFile::encodeName(certificates_->path()) : QByteArray();
  const QByteArray bind = tls                                         ? QByteArrayLiteral("sips:*:*")
                          : account.transport == QLatin1String("tcp") ? QByteArrayLiteral("sip:*:*;transport=tcp")
                                                                      : QByteArrayLiteral("sip:*:*;transport=udp");
  agent_->nua =
      nua_create(agent_->root, &SofiaClickToDial::onEvent, reinterpret_cast<nua_magic_t *>(this),
                 TAG_IF(tls, NUTAG_SIPS_URL(bind.constData())), TAG_IF(!tls, NUTAG_URL(bind.constData())),
                 NUTAG_PROXY(proxy.constData()), NUTAG_MEDIA_ENABLE(0), NUTAG_ENABLEMESSAGE(0), NUTAG_AUTOACK(1),
                 SIPTAG_USER_AGENT_STR("Telvarin"), TAG_IF(tls, TPTAG_TLS_VERIFY_POLICY(TPTLS_VERIFY_SUBJECTS_OUT)),
                 TAG_IF(tls, TPTAG_CERTIFICATE(certificates.constData())), TAG_END());
  return agent_->nua != nullptr;
}

void SofiaClickToDial::dial(const PhoneAccount &account, const QString &target, Progress progress, Done done) {
  begin(std::move(done));
  progress_ = std::move(progress);
  target_ = target;
  stage_ = Stage::Calling;
  whenTrusted(account, [this] { invite(); });
}

void SofiaClickToDial::invite() {
  const PhoneAccount &account = account_;
  if (!startAgent(account)) return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  const QByteArray from = sipFromWithDisplayName(account.shownToPhone, account.account);
  agent_->handle = nua_handle(agent_->nua, nullptr, SIPTAG_TO_STR(utf8(account.phone).constData()),
                              SIPTAG_FROM_STR(from.constData()), TAG_END());
  const QByteArray autoAnswer =
      account.answersByItself ? sipAutoAnswerHeaders(QStringLiteral("sip:") + hostOf(account.account)) : QByteArray();
  // The phone system and the phone end the ringing themselves when the
  // program is gone before it can send its CANCEL (killed, or its machine
  // off); a little later than the program's own limit, so that while the
  // program runs its CANCEL comes first and it knows why the ringing ended.
  const QByteArray expires = QByteArray::number(account.ringSeconds + kExpiresSlackMs / 1000);
  nua_invite(agent_->handle, SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(kOffer),
             SIPTAG_EXPIRES_STR(expires.constData()),
             TAG_IF(!autoAnswer.isEmpty(), SIPTAG_HEADER_STR(autoAnswer.constData())), TAG_END());
  limit_->start(kFirstAnswerMs);
  reached(PhoneStage::CallingYourPhone);
}

void SofiaClickToDial::reached(PhoneStage stage) {
  // Told from the event loop, never from within the stack's callback: the
  // window it updates may run events of its own.
  QPointer<SofiaClickToDial> self(this);
  const quint64 generation = generation_;
  QTimer::singleShot(0, this, [self, generation, stage] {
    if (self && self->generation_ == generation && self->progress_) self->progress_(stage);
  });
}

void SofiaClickToDial::test(const PhoneAccount &account, Done done) {
  begin(std::move(done));
  stage_ = Stage::Testing;
  whenTrusted(account, [this] { ask(); });
}

void SofiaClickToDial::ask() {
  const PhoneAccount &account = account_;
  if (!startAgent(account)) return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  agent_->handle = nua_handle(agent_->nua, nullptr, SIPTAG_TO_STR(utf8(account.phone).constData()),
                              SIPTAG_FROM_STR(utf8(account.account).constData()), TAG_END());
  nua_options(agent_->handle, TAG_END());
  limit_->start(kTestMs);
}

void SofiaClickToDial::cancel() {
  if (stage_ == Stage::Idle || stage_ == Stage::TakingDown) return;
  // Hanging up a call that was joined ends a call that took place.
  if (stage_ == Stage::Holding) return finish({PhoneOutcome::Connected, 200, QStringLiteral("OK"), {}, true, {}});
  finish({PhoneOutcome::Cancelled, 0, {}, {}, false, {}});
}

void SofiaClickToDial::endAtOnce() {
  if (stage_ != Stage::Transferring && stage_ != Stage::Joining && stage_ != Stage::Holding) return;
  finish({PhoneOutcome::Cancelled, 0, {}, {}, false, {}});
  // The goodbyes leave now, before the process ends: the stack sends from
  // within the root.
  for (int i = 0; i < 4 && agent_ && agent_->root; ++i) su_root_step(agent_->root, 50);
}

void SofiaClickToDial::begin(Done done) {
  ++generation_; // a probe still under way for an earlier dial is ignored
  // A dial that starts while the last one is still taken down ends that one
  // at once.
  if (agent_) {
    limit_->stop();
    if (agent_->nua && !shuttingDown_) nua_shutdown(agent_->nua);
    for (int i = 0; i < 40 && agent_ && agent_->nua && !shutDown_; ++i) su_root_step(agent_->root, 50);
    destroyAgent();
  }
  done_ = std::move(done);
  progress_ = nullptr;
  challenged_ = nullptr;
  challenge_.clear();
  authenticated_ = 0;
  ringingSeen_ = false;
  answered_ = false;
  contactCalled_ = false;
  contactRinging_ = false;
  contactLeg_ = nullptr;
  phoneOffer_.clear();
  phoneLegAcked_ = true;
  reofferFrom_ = reofferTo_ = nullptr;
  provisional_ = false;
  shuttingDown_ = false;
  shutDown_ = false;
}

void SofiaClickToDial::onEvent(nua_event_t event, int status, char const *phrase, nua_t *nua, nua_magic_t *magic,
                               nua_handle_t *handle, nua_hmagic_t *, sip_t const *sip, tagi_t *) {
  auto *self = reinterpret_cast<SofiaClickToDial *>(magic);
  // A user agent put aside unfinished says only when it is done.
  if (!self->agent_ || nua != self->agent_->nua) {
    if (event == nua_r_shutdown && status >= 200) self->retired(nua);
    return;
  }
  self->handle(event, status, shownPhrase(QString::fromUtf8(phrase ? phrase : "")), handle, sip);
}

bool SofiaClickToDial::authenticate(nua_handle_t *handle, sip_t const *sip) {
  if (authenticated_ >= 1 || !sip) return false;
  const msg_auth_t *challenge = sip->sip_proxy_authenticate ? sip->sip_proxy_authenticate : sip->sip_www_authenticate;
  if (!challenge) return false;
  const char *realm = msg_params_find(challenge->au_params, "realm=");
  if (!realm) return false;
  ++authenticated_;
  const QByteArray schemeAndRealm = QByteArray(challenge->au_scheme) + ':' + realm;
  if (account_.passwordToFollow) {
    // The secret store has not answered yet, and may be asking the user to
    // unlock it: the limit waits with the challenge.
    challenged_ = handle;
    challenge_ = schemeAndRealm;
    heldLimitMs_ = limit_->remainingTime();
    limit_->stop();
    return true;
  }
  answerChallenge(handle, schemeAndRealm);
  return true;
}

void SofiaClickToDial::answerChallenge(nua_handle_t *handle, const QByteArray &schemeAndRealm) {
  // Without a user name of its own, the account's user part logs in.
  const QString user = account_.user.isEmpty()
                           ? account_.account.section(QLatin1Char(':'), 1).section(QLatin1Char('@'), 0, 0)
                           : account_.user;
  QByteArray credentials = schemeAndRealm + ':' + utf8(user) + ':' + utf8(account_.password);
  nua_authenticate(handle, NUTAG_AUTH(credentials.constData()), TAG_END());
  credentials.fill('\0');
}

void SofiaClickToDial::givePassword(const QString &password) {
  if (!account_.passwordToFollow || stage_ == Stage::Idle || stage_ == Stage::TakingDown) return;
  account_.password = password;
  account_.passwordToFollow = false;
  if (!challenged_) return;
  nua_handle_t *handle = std::exchange(challenged_, nullptr);
  answerChallenge(handle, std::exchange(challenge_, {}));
  limit_->start(heldLimitMs_ > 0 ? heldLimitMs_ : kFirstAnswerMs);
}

void SofiaClickToDial::forgetPassword() {
  // Only the dial under way needs the password; the stack's own copy goes
  // with its handle when the user agent is taken down.
  account_.password.fill(QChar(0));
  account_.password.clear();
  account_.passwordToFollow = false;
  challenged_ = nullptr;
  challenge_.clear();
}

void SofiaClickToDial::handle(nua_event_t event, int status, const QString &phrase, nua_handle_t *handle,
                              sip_t const *sip) {
  switch (event) {
  case nua_r_shutdown:
    if (status >= 200) {
      shutDown_ = true;
      QTimer::singleShot(0, this, [this] {
        if (stage_ == Stage::TakingDown) destroyAgent();
      });
    }
    return;
  case nua_r_invite:
    if (stage_ == Stage::Cancelling && status >= 200) return cancelAnswered(status);
    if (stage_ == Stage::Joining && handle == contactLeg_) return contactAnswered(status, phrase, handle, sip);
    if (stage_ == Stage::Joining) return joinAnswered(status, phrase, sip);
    if (stage_ == Stage::Holding && handle == reofferTo_) return reofferAnswered(status, phrase, sip);
    return invited(status, phrase, handle, sip);
  case nua_i_invite:
    if (stage_ == Stage::Holding) return reofferedBy(handle, sip);
    // Nothing else calls the program: a stray INVITE is turned away.
    nua_respond(handle, 488, "Not Acceptable Here", TAG_END());
    return;
  case nua_r_cancel:
    if (stage_ == Stage::Cancelling && status >= 200) return cancelAnswered(status);
    return;
  case nua_r_refer: return referred(status, phrase, handle, sip);
  case nua_r_options: return tested(status, phrase, handle, sip);
  case nua_i_notify: return notified(sip);
  case nua_i_bye:
    if (stage_ == Stage::Joining || stage_ == Stage::Holding) return byeFrom(handle);
    // The phone ended the program's leg itself: the transfer is its own now,
    // or the user put the phone down before it was made. A contact whose
    // phone already rang has the call from the user's phone.
    if (stage_ == Stage::Transferring && contactRinging_)
      return finish({PhoneOutcome::Connected, 180, QStringLiteral("Ringing"), {}, true, {}});
    if (stage_ == Stage::Transferring && !answered_) return finish({PhoneOutcome::NoReport, 0, {}, {}, false, {}});
    return;
  default: return;
  }
}

void SofiaClickToDial::invited(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip) {
  if (stage_ != Stage::Calling) return;
  if (status < 200) {
    if (!provisional_) {
      provisional_ = true;
      limit_->start(account_.ringSeconds * 1000);
    }
    if ((status == 180 || status == 183) && !ringingSeen_) {
      ringingSeen_ = true;
      reached(PhoneStage::YourPhoneRinging);
    }
    return;
  }
  if (status == 401 || status == 407) {
    if (authenticate(handle, sip)) return;
    return finish({PhoneOutcome::WrongPassword, status, phrase, {}, false, {}});
  }
  if (status >= 300) return finish(failure(status, phrase));
  // The phone is picked up: join it to the contact ourselves, or hand it
  // the contact's number.
  if (account_.connectBy == PhoneConnectBy::ThirdParty) {
    reached(PhoneStage::ConnectingContact);
    return join();
  }
  stage_ = Stage::Transferring;
  authenticated_ = 0;
  const QByteArray referTo = QByteArray("<") + utf8(target_) + '>';
  nua_refer(handle, SIPTAG_REFER_TO_STR(referTo.constData()), TAG_END());
  limit_->start(kReportMs);
  reached(PhoneStage::ConnectingContact);
}

void SofiaClickToDial::referred(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip) {
  if (stage_ != Stage::Transferring || status < 200) return;
  if (status == 401 || status == 407) {
    if (authenticate(handle, sip)) return;
    return finish({PhoneOutcome::WrongPassword, status, phrase, {}, false, {}});
  }
  if (status >= 300) {
    // A phone or phone system that takes no transfers: the program joins
    // the two calls itself, where the user lets it.
    if (account_.connectBy == PhoneConnectBy::Automatic) return join();
    return finish({PhoneOutcome::ReferRefused, status, phrase, {}, false, {}});
  }
}

void SofiaClickToDial::join() {
  // RFC 3725 with a delayed offer: the user's phone, already in a call with
  // the program, is asked for an offer (a re-INVITE without one); that offer
  // goes to the contact, whose answer acknowledges the phone's. The sound
  // then flows between the two phones; the program holds only the two
  // calls' signalling.
  stage_ = Stage::Joining;
  authenticated_ = 0;
  phoneLegAcked_ = false;
  nua_invite(agent_->handle, NUTAG_AUTOACK(0), NUTAG_SESSION_TIMER(kSessionSeconds),
             NUTAG_SESSION_REFRESHER(nua_remote_refresher), TAG_END());
  limit_->start(kFirstAnswerMs);
}

void SofiaClickToDial::joinAnswered(int status, const QString &phrase, sip_t const *sip) {
  if (status < 200 || contactLeg_) return;
  if (status >= 300) {
    phoneLegAcked_ = true; // the stack acknowledges a refusal itself
    return finish(failure(status, phrase));
  }
  if (!sip || !sip->sip_payload || sip->sip_payload->pl_len == 0) {
    nua_ack(agent_->handle, SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(kNoMedia), TAG_END());
    phoneLegAcked_ = true;
    return finish({PhoneOutcome::PhoneSystemSaid, 488, QStringLiteral("Not Acceptable Here"), {}, false, {}});
  }
  phoneOffer_ = QByteArray(sip->sip_payload->pl_data, int(sip->sip_payload->pl_len));
  authenticated_ = 0;
  contactLeg_ = nua_handle(agent_->nua, nullptr, SIPTAG_TO_STR(utf8(target_).constData()),
                           SIPTAG_FROM_STR(utf8(account_.account).constData()), TAG_END());
  const QByteArray expires = QByteArray::number(account_.ringSeconds + kExpiresSlackMs / 1000);
  nua_invite(contactLeg_, SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(phoneOffer_.constData()),
             SIPTAG_EXPIRES_STR(expires.constData()), NUTAG_SESSION_TIMER(kSessionSeconds),
             NUTAG_SESSION_REFRESHER(nua_remote_refresher), TAG_END());
  limit_->start(kFirstAnswerMs);
  reached(PhoneStage::ContactTrying);
}

void SofiaClickToDial::contactAnswered(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip) {
  if (status < 200) {
    // The contact's phone may ring as long as the user's might.
    if (!std::exchange(contactCalled_, true)) limit_->start(account_.ringSeconds * 1000);
    if ((status == 180 || status == 183) && !std::exchange(contactRinging_, true)) {
      limit_->start(account_.ringSeconds * 1000);
      reached(PhoneStage::ContactRinging);
    }
    return;
  }
  if (status == 401 || status == 407) {
    if (authenticate(handle, sip)) return;
    return finish({PhoneOutcome::WrongPassword, status, phrase, {}, false, {}});
  }
  if (status >= 300) {
    contactLeg_ = nullptr; // refused: nothing of it is left to end
    return finish({PhoneOutcome::PhoneSystemSaid, status, phrase, {}, true, {}});
  }
  if (!sip || !sip->sip_payload || sip->sip_payload->pl_len == 0)
    return finish({PhoneOutcome::PhoneSystemSaid, 488, QStringLiteral("Not Acceptable Here"), {}, true, {}});
  const QByteArray answer(sip->sip_payload->pl_data, int(sip->sip_payload->pl_len));
  nua_ack(agent_->handle, SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(answer.constData()),
          TAG_END());
  phoneLegAcked_ = true;
  stage_ = Stage::Holding;
  limit_->stop();
  forgetPassword(); // nothing more is asked of the phone system but goodbyes
  reached(PhoneStage::BothConnected);
}

void SofiaClickToDial::reofferedBy(nua_handle_t *handle, sip_t const *sip) {
  // A joined phone changes its side of the call (puts it on hold, takes it
  // off): the other phone is asked the same, and its answer goes back.
  nua_handle_t *other = handle == agent_->handle ? contactLeg_ : handle == contactLeg_ ? agent_->handle : nullptr;
  if (!other || reofferFrom_ || !sip || !sip->sip_payload || sip->sip_payload->pl_len == 0) {
    nua_respond(handle, other && reofferFrom_ ? 491 : 488,
                other && reofferFrom_ ? "Request Pending" : "Not Acceptable Here", TAG_END());
    return;
  }
  reofferFrom_ = handle;
  reofferTo_ = other;
  const QByteArray offer(sip->sip_payload->pl_data, int(sip->sip_payload->pl_len));
  nua_invite(other, NUTAG_AUTOACK(1), SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(offer.constData()),
             TAG_END());
}

void SofiaClickToDial::reofferAnswered(int status, const QString &phrase, sip_t const *sip) {
  if (status < 200) return;
  nua_handle_t *from = std::exchange(reofferFrom_, nullptr);
  reofferTo_ = nullptr;
  if (status < 300 && sip && sip->sip_payload && sip->sip_payload->pl_len > 0) {
    const QByteArray answer(sip->sip_payload->pl_data, int(sip->sip_payload->pl_len));
    nua_respond(from, 200, "OK", SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(answer.constData()),
                TAG_END());
    return;
  }
  const QByteArray said = utf8(phrase);
  nua_respond(from, status >= 300 ? status : 488, status >= 300 ? said.constData() : "Not Acceptable Here", TAG_END());
}

void SofiaClickToDial::byeFrom(nua_handle_t *handle) {
  // One phone hung up: the other call goes too. A phone that hung up while
  // the contact still rang ends the dial as the user's own doing.
  if (handle == contactLeg_) contactLeg_ = nullptr;
  else if (handle == agent_->handle) agent_->handle = nullptr;
  else return;
  if (stage_ == Stage::Holding) return finish({PhoneOutcome::Connected, 200, QStringLiteral("OK"), {}, true, {}});
  finish({PhoneOutcome::Cancelled, 0, {}, {}, false, {}});
}

void SofiaClickToDial::notified(sip_t const *sip) {
  if (stage_ != Stage::Transferring || !sip || !sip->sip_payload) return;
  const SipFrag frag = parseSipFrag(QByteArray(sip->sip_payload->pl_data, int(sip->sip_payload->pl_len)));
  if (!frag.valid) return;
  // Every report (trying, ringing) says the phone is calling the contact,
  // whose phone may then ring as long as the user's may, from the last one.
  if (frag.status < 200) {
    if (frag.status == 180 || frag.status == 183) {
      if (!std::exchange(contactRinging_, true)) reached(PhoneStage::ContactRinging);
    } else if (!contactCalled_ && !contactRinging_) {
      reached(PhoneStage::ContactTrying);
    }
    contactCalled_ = true;
    limit_->start(account_.ringSeconds * 1000 + kReportMs);
    return;
  }
  if (frag.status < 300) {
    answered_ = true;
    return finish({PhoneOutcome::Connected, frag.status, shownPhrase(frag.phrase), {}, true, {}});
  }
  finish({PhoneOutcome::PhoneSystemSaid, frag.status, shownPhrase(frag.phrase), {}, true, {}});
}

void SofiaClickToDial::tested(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip) {
  if (stage_ != Stage::Testing || status < 200) return;
  if (status == 401 || status == 407) {
    if (authenticate(handle, sip)) return;
    return finish({PhoneOutcome::WrongPassword, status, phrase, {}, false, {}});
  }
  if (status < 300) return finish({PhoneOutcome::Reachable, status, phrase, {}, false, {}});
  finish(failure(status, phrase));
}

PhoneResult SofiaClickToDial::failure(int status, const QString &phrase) const {
  // sofia answers 503 itself when no connection could be made, and 408 when
  // nothing came back at all.
  if (status == 404 || status == 480 || status == 410)
    return {PhoneOutcome::PhoneNotRegistered, status, phrase, {}, false, {}};
  // Those are not the phone system's words and are not shown as such.
  if ((status == 503 || status == 408) && !provisional_) return {PhoneOutcome::Unreachable, 0, {}, {}, false, {}};
  if (status == 408) return {PhoneOutcome::PhoneDidNotAnswer, status, phrase, {}, false, {}};
  return {PhoneOutcome::PhoneSystemSaid, status, phrase, {}, false, {}};
}

void SofiaClickToDial::cancelAnswered(int status) {
  // Any answer from the phone system but sofia's own (503, 408: nothing
  // came back) shows it is still there.
  const bool systemThere = status != 503 && status != 408;
  finish({systemThere ? PhoneOutcome::PhoneDidNotAnswer : PhoneOutcome::SystemLost, 0, {}, {}, false, {}});
}

void SofiaClickToDial::limitReached() {
  switch (stage_) {
  case Stage::Calling:
    if (!provisional_) return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
    stage_ = Stage::Cancelling;
    if (agent_ && agent_->handle) nua_cancel(agent_->handle, TAG_END());
    limit_->start(kCancelAnswerMs);
    return;
  case Stage::Cancelling: return finish({PhoneOutcome::SystemLost, 0, {}, {}, false, {}});
  case Stage::Transferring:
    // A contact the phone reported calling but who never answered is told
    // as such; a phone that reported nothing, as that.
    if (contactCalled_) return finish({PhoneOutcome::PhoneSystemSaid, 408, {}, {}, true, {}});
    return finish({PhoneOutcome::NoReport, 0, {}, {}, false, {}});
  case Stage::Joining:
    if (contactRinging_) return finish({PhoneOutcome::PhoneSystemSaid, 408, {}, {}, true, {}});
    return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  case Stage::Holding: return;
  case Stage::Testing: return finish({PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
  case Stage::TakingDown:
    // The goodbyes got no answer: the user agent goes, its sockets with it.
    if (agent_ && agent_->nua && !shuttingDown_) {
      shuttingDown_ = true;
      nua_shutdown(agent_->nua);
      limit_->start(kTakeDownMs);
      return;
    }
    destroyAgent();
    return;
  case Stage::Idle: return;
  }
}

void SofiaClickToDial::finish(const PhoneResult &result) {
  const Stage was = stage_;
  stage_ = Stage::TakingDown;
  limit_->stop();
  forgetPassword();
  if (agent_ && contactLeg_) {
    // The contact's call: CANCEL while it rings, BYE once joined.
    if (was == Stage::Holding) nua_bye(contactLeg_, TAG_END());
    else nua_cancel(contactLeg_, TAG_END());
  }
  contactLeg_ = nullptr;
  if (agent_ && agent_->handle) {
    // The program's leg ends whatever state it is in: BYE once answered,
    // CANCEL while it rings. A join's answer is acknowledged first.
    if (!phoneLegAcked_)
      nua_ack(agent_->handle, SIPTAG_CONTENT_TYPE_STR("application/sdp"), SIPTAG_PAYLOAD_STR(kNoMedia), TAG_END());
    phoneLegAcked_ = true;
    if (was == Stage::Transferring || was == Stage::Joining || was == Stage::Holding)
      nua_bye(agent_->handle, TAG_END());
    else if (was == Stage::Calling) nua_cancel(agent_->handle, TAG_END());
  }
  if (agent_ && agent_->nua) {
    shuttingDown_ = true;
    // The shutdown waits for the BYE or CANCEL to be answered.
    nua_shutdown(agent_->nua);
  }
  limit_->start(kTakeDownMs);
  Done done = std::move(done_);
  done_ = nullptr;
  progress_ = nullptr;
  PhoneResult told = result;
  if (told.outcome == PhoneOutcome::Unreachable || told.outcome == PhoneOutcome::PlainPortForTls)
    told.server = server();
  if (done) done(told);
}

void SofiaClickToDial::destroyAgent() {
  limit_->stop();
  if (!agent_) {
    certificates_.reset();
    if (stage_ == Stage::TakingDown) stage_ = Stage::Idle;
    return;
  }
  if (agent_->handle) nua_handle_destroy(agent_->handle);
  agent_->handle = nullptr;
  if (agent_->nua && !shutDown_) {
    // sofia refuses to destroy a user agent whose shutdown has not ended
    // (it ends it itself, by its own limit, when nothing answers the
    // goodbyes), and its thread still talks to the root: both are put
    // aside until the shutdown's last word.
    retiring_.push_back(std::move(agent_));
  } else {
    freeAgent(*agent_);
    agent_.reset();
  }
  if (retiring_.empty()) pump_->stop();
  certificates_.reset();
  if (stage_ == Stage::TakingDown) stage_ = Stage::Idle;
}

void SofiaClickToDial::freeAgent(Agent &agent) {
  if (agent.nua) nua_destroy(agent.nua);
  agent.nua = nullptr;
  if (agent.root) su_root_destroy(agent.root); // its glib source goes with it
  agent.root = nullptr;
}

void SofiaClickToDial::retired(nua_t *nua) {
  // Not from within the stack's own callback.
  QTimer::singleShot(0, this, [this, nua] {
    for (auto it = retiring_.begin(); it != retiring_.end(); ++it)
      if ((*it)->nua == nua) {
        freeAgent(**it);
        retiring_.erase(it);
        break;
      }
    if (retiring_.empty() && !agent_) pump_->stop();
  });
}

bool SofiaClickToDial::busy() const { return stage_ != Stage::Idle; }
