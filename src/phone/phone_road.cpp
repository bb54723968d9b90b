#include "phone/phone_road.h"

#include "dialing/dial_sequence.h"
#include "dialing/dialing_window.h"
#include "phone/phone_module.h"
#include "phone/phone_password_cache.h"
#include "phone/phone_target.h"
#include "phone/phone_texts.h"
#include "platform/desktop/alert_sound.h"
#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"
#include "store/session.h"
#include "ui/busy_input_block.h"
#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <limits>
#include <memory>
#include <utility>

namespace {

// Beyond the stack's own limits (first answer, ringing, the transfer's
// reports while the contact's phone rings), which end every dial first: a
// stack that never calls back does not keep the window up for ever.
constexpr int kWindowSlackMs = 90000;
// The dialing window comes once the user's phone rings, or after this long:
// drawn at once, it would hold up the answer to the phone system's first
// challenge by as long as the whole exchange takes.
constexpr int kWindowAfterMs = 100;

void tell(QWidget *mainWindow, const QString &text) {
  playAsteriskSound();
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok, mainWindow);
  box.setObjectName(QStringLiteral("PhoneSystemMessage"));
  // The phone system's own words are in the text: shown as they are, never
  // read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// What the user is told when the secret store gave no password.
QString noPasswordText(const QString &storeError) {
  return storeError.isEmpty()
             ? QCoreApplication::translate("PhoneSystem",
                                           "No password for the phone system is kept. Enter it in Options.")
             : platform::secretStoreFailureText(
                   QCoreApplication::translate("PhoneSystem", "The secret store did not give the password: %1"),
                   storeError);
}

// The secret store's answer for one dial. Once the dial is over it is no
// longer `current`, and an answer that comes later reaches nothing.
struct PasswordRead {
  bool current = true;
  std::optional<QString> problem; // why there is no password, for the user
};

} // namespace

namespace {
std::unique_ptr<ClickToDial> &programPhone() {
  static std::unique_ptr<ClickToDial> phone;
  return phone;
}
} // namespace

ClickToDial *programClickToDial() {
  std::unique_ptr<ClickToDial> &phone = programPhone();
  if (!phone) phone = clickToDialFrom(platform::runningProgramFolder());
  return phone.get();
}

void endHeldPhoneCalls() {
  if (ClickToDial *phone = programPhone().get()) phone->endAtOnce();
}

void loadPhoneSystemAhead(const QString &privateDataFolder) {
  static bool tried = false;
  if (std::exchange(tried, true) || !loadPhoneSettings(privateDataFolder).throughPhoneSystem) return;
  programClickToDial();
  platform::loadDesktopSecretStoreAhead(); // the dial's password read finds it loaded
}

std::optional<PhoneAccount> phoneAccountOf(const PhoneSettings &settings, QString *error) {
  const auto store = platform::desktopSecretStore();
  QString storeError;
  const std::optional<QString> password = store->readPassword(phonePasswordKey(settings), &storeError);
  if (!password) {
    if (error) *error = noPasswordText(storeError);
    return std::nullopt;
  }
  return phoneAccountWith(settings, *password);
}

PhoneAccount phoneAccountWith(const PhoneSettings &settings, const QString &password) {
  PhoneAccount account;
  account.account = settings.account.trimmed();
  account.phone = settings.phone.trimmed();
  account.proxy = settings.proxy.trimmed();
  account.transport = settings.transport;
  account.user = settings.loginUser();
  account.password = password;
  account.ringSeconds = settings.ringSeconds;
  account.pinnedCertificate = settings.pinnedCertificate;
  account.answersByItself = settings.answersByItself;
  account.connectBy = settings.connectBy;
  return account;
}

PhoneResult waitForPhone(ClickToDial &phone, const std::function<void(ClickToDial::Done)> &start, int limitMs) {
  std::optional<PhoneResult> result;
  QEventLoop loop;
  start([&](const PhoneResult &r) {
    result = r;
    loop.quit();
  });
  if (!result) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(limitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (!result) phone.cancel(); // calls back at once with Cancelled
  return result.value_or(PhoneResult{PhoneOutcome::Unreachable, 0, {}, {}, false, {}});
}

bool dialThroughPhoneSystem(Session &session, const PhoneSettings &settings, const QString &shown,
                            const QString &dialled, QWidget *mainWindow, CallRecord &record) {
  const DialUnderWayMark underWay;
  std::optional<BusyInputBlock> busy(std::in_place);
  record.outcome = CallOutcome::PhoneFailed;
  auto refuse = [&](const QString &text) {
    record.device = settings.phone + QStringLiteral(" (not dialled)");
    busy.reset();
    tell(mainWindow, text);
    return false;
  };
  const auto target = phoneTarget(dialled, settings.account);
  if (const auto *refusal = std::get_if<PhoneTargetRefusal>(&target)) return refuse(refusal->text);
  if (const auto problem = phoneSettingsProblem(settings)) return refuse(*problem);
  ClickToDial *phone = programClickToDial();
  if (!phone) return refuse(noPhoneSupportMessage());

  QtDialClock clock;
  std::optional<PhoneResult> result;
  const PhoneCallee callee{record.fromContact() ? record.origin.name : QString(), shown};
  PhoneStage stage = PhoneStage::CallingYourPhone;
  DialingWindow *form = nullptr;
  auto showStage = [&] {
    form->setStage(phoneStageText(stage, settings, callee));
    // From the moment the user's phone answers the program holds a call.
    form->setHangsUp(stage >= PhoneStage::ConnectingContact);
  };
  PhonePasswordCache &cache = PhonePasswordCache::program();
  const std::optional<QString> held = cache.password(settings);
  PhoneAccount account = phoneAccountWith(settings, held.value_or(QString()));
  account.passwordToFollow = !held;
  account.shownToPhone = phoneCallerShownText(callee);
  QElapsedTimer standing;
  standing.start();
  phone->dial(
      account, std::get<QString>(target),
      [&](PhoneStage reached) {
        stage = reached;
        if (form) return showStage();
        if (stage == PhoneStage::YourPhoneRinging) clock.endWait();
      },
      [&](const PhoneResult &r) {
        result = r;
        clock.endWait();
      });
  // The phone system challenges the first INVITE in any case: it goes out
  // while the secret store looks for the password, which only the answer
  // to that challenge needs. Asked only once the dial has begun: the end of
  // an earlier dial still being taken down runs the event loop, and a
  // password arriving then would be given to that dial, not this one.
  // Read once a run: later dials answer the challenge with the one held.
  const auto read = std::make_shared<PasswordRead>();
  if (!held) {
    const auto store = platform::desktopSecretStore();
    store->readPasswordLater(
        phonePasswordKey(settings),
        [read, phone, &result, settings](std::optional<QString> password, const QString &storeError) {
          if (password) PhonePasswordCache::program().keep(settings, *password);
          // A phone system that never challenged may have finished the dial already.
          if (!read->current || result) return;
          if (password) return phone->givePassword(*password);
          read->problem = noPasswordText(storeError);
          phone->cancel();
        });
  }
  if (!result) clock.wait(kWindowAfterMs);
  if (!result) {
    DialingWindow window(dialled.section(QLatin1Char(','), 0, 0), clock, session.captionHeight, mainWindow);
    form = &window;
    window.setCallee(callee.name, callee.number);
    window.setNote(phoneExtension(dialled).isEmpty() ? QString() : phoneExtensionText(phoneExtension(dialled)));
    showStage();
    // Both phones may ring for the ringing time; calls the program holds
    // joined last as long as the two talk.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
      if (stage != PhoneStage::BothConnected) clock.endWait();
    });
    limit.start(2 * account.ringSeconds * 1000 + kWindowSlackMs);
    window.runFor(std::numeric_limits<int>::max());
    form = nullptr;
    record.closedByUser = window.userClosed();
    if (!result) phone->cancel(); // the user closed the window, or the stack never answered
  }
  read->current = false;
  if (read->problem) return refuse(*read->problem);
  record.durationMs = int(standing.elapsed());
  if (mainWindow) mainWindow->repaint();
  const PhoneResult outcome = result.value_or(PhoneResult{PhoneOutcome::Cancelled, 0, {}, {}, false, {}});
  // The password changed in the store since it was read (by --phone-setup,
  // say): the next dial reads it again.
  if (outcome.outcome == PhoneOutcome::WrongPassword) cache.forget();
  record.device = QStringLiteral("%1 (%2)").arg(settings.phone.trimmed(), phoneLogDetail(outcome).trimmed());
  if (outcome.outcome == PhoneOutcome::Connected) {
    record.outcome = CallOutcome::PhoneDialled;
    return true;
  }
  busy.reset();
  if (const QString text = phoneResultText(outcome, settings, false, callee); !text.isEmpty()) tell(mainWindow, text);
  return false;
}
