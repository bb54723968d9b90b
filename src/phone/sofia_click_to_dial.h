#pragma once
// ClickToDial on sofia-sip (phone module only).

#include "phone/click_to_dial.h"

#include <QObject>

#include <sofia-sip/nua.h>

#include <memory>
#include <vector>

class QTemporaryDir;
class QTimer;
struct TlsProbe;

class SofiaClickToDial : public QObject, public ClickToDial {
public:
  SofiaClickToDial();
  ~SofiaClickToDial() override;
  void dial(const PhoneAccount &account, const QString &target, Progress progress, Done done) override;
  void test(const PhoneAccount &account, Done done) override;
  void cancel() override;
  void givePassword(const QString &password) override;
  void endAtOnce() override;
  bool busy() const;

private:
  // Joining: the user's phone was asked for its offer and the contact's
  // phone is called with it; Holding: both calls are up and joined.
  enum class Stage { Idle, Calling, Cancelling, Transferring, Joining, Holding, Testing, TakingDown };
  struct Agent;

  static void onEvent(nua_event_t event, int status, char const *phrase, nua_t *nua, nua_magic_t *magic,
                      nua_handle_t *handle, nua_hmagic_t *hmagic, sip_t const *sip, tagi_t tags[]);
  void whenTrusted(const PhoneAccount &account, std::function<void()> go);
  void probed(const TlsProbe &probe, const std::function<void()> &go);
  void invite();
  void ask();
  bool startAgent(const PhoneAccount &account);
  void begin(Done done);
  void handle(nua_event_t event, int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip);
  void invited(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip);
  void referred(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip);
  void notified(sip_t const *sip);
  void join();
  void joinAnswered(int status, const QString &phrase, sip_t const *sip);
  void contactAnswered(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip);
  void byeFrom(nua_handle_t *handle);
  void reofferedBy(nua_handle_t *handle, sip_t const *sip);
  void reofferAnswered(int status, const QString &phrase, sip_t const *sip);
  void tested(int status, const QString &phrase, nua_handle_t *handle, sip_t const *sip);
  bool authenticate(nua_handle_t *handle, sip_t const *sip);
  void answerChallenge(nua_handle_t *handle, const QByteArray &schemeAndRealm);
  void forgetPassword();
  PhoneResult failure(int status, const QString &phrase) const;
  void cancelAnswered(int status);
  void limitReached();
  void reached(PhoneStage stage);
  QString server() const;
  void finish(const PhoneResult &result);
  void destroyAgent();
  static void freeAgent(Agent &agent);
  void retired(nua_t *nua);

  PhoneAccount account_;
  QString target_;
  Done done_;
  Progress progress_;
  std::unique_ptr<Agent> agent_;
  // User agents whose shutdown had not ended when their dial was over.
  std::vector<std::unique_ptr<Agent>> retiring_;
  std::unique_ptr<QTemporaryDir> certificates_; // what the stack trusts for TLS, while a dial lasts
  quint64 generation_ = 0;
  // A challenge that came before the password: its handle, its scheme and
  // realm, and what was left of the limit when it came.
  nua_handle_t *challenged_ = nullptr;
  QByteArray challenge_;
  int heldLimitMs_ = 0;
  QTimer *limit_ = nullptr;
  QTimer *pump_ = nullptr;
  Stage stage_ = Stage::Idle;
  int authenticated_ = 0;
  bool provisional_ = false;
  bool ringingSeen_ = false;
  bool answered_ = false;
  bool contactCalled_ = false;         // the user's phone reported calling the contact
  bool contactRinging_ = false;        // and the contact's phone ringing
  nua_handle_t *contactLeg_ = nullptr; // the program's call to the contact, once it joins the two itself
  QByteArray phoneOffer_;              // what the user's phone offered for the contact
  bool phoneLegAcked_ = true;          // the user's phone's answer to the join was acknowledged
  // A joined phone's new offer (hold, resume) passed on to the other phone,
  // whose answer it waits for.
  nua_handle_t *reofferFrom_ = nullptr;
  nua_handle_t *reofferTo_ = nullptr;
  bool shuttingDown_ = false;
  bool shutDown_ = false;
};
