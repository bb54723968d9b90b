/*
 * Builds the modal Phone System window from the settings file, lets the user edit the settings and
 * checks them with the phone system. Every button starts from entered(), which lays the fields
 * over the loaded settings, and checked() refuses what phoneSettingsProblem finds wrong, saying
 * why. Test and Save both run testProblem, which finds a password, asks the click-to-dial service
 * and may offer a certificate that Trust pins into later entered() results. Save writes the
 * password and the file before it tests, so settings_ and saved_ change even when the test keeps
 * the window open.
 */
#include "phone/phone_system_form.h"

#include "phone/phone_module.h"
#include "phone/phone_password_cache.h"
#include "phone/phone_road.h"
#include "phone/phone_texts.h"
#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"
#include "store/data_file.h"
#include "store/save_failure.h"
#include "ui/busy_input_block.h"
#include "ui/caption_clock.h"
#include "ui/program_icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The parent owns the new line edit through Qt's object tree, and the object name lets findChild
// look it up.
QLineEdit *field(QWidget *parent, const char *name, const QString &text) {
  auto *f = new QLineEdit(text, parent);
  f->setObjectName(QString::fromLatin1(name));
  return f;
}

} // namespace

// When no store is passed, the form owns a desktop store in desktopSecrets_ and secrets_ points
// into it. A passed store is only borrowed, so it must outlive the window.
PhoneSystemForm::PhoneSystemForm(const QString &privateDataFolder, QWidget *parent, platform::SecretStore *secrets)
    : QDialog(parent), folder_(privateDataFolder), settings_(loadPhoneSettings(privateDataFolder)) {
  if (!secrets) desktopSecrets_ = platform::desktopSecretStore();
  secrets_ = secrets ? secrets : desktopSecrets_.get();
  setObjectName(QStringLiteral("PhoneSystemForm"));
  setWindowTitle(tr(" Phone System"));
  setWindowIcon(programIcon());
  setModal(true);

  account_ = field(this, "PhoneAccount", settings_.account);
  account_->setPlaceholderText(QStringLiteral("sip:200@pbx.example.org"));
  phone_ = field(this, "PhonePhone", settings_.phone);
  phone_->setPlaceholderText(QStringLiteral("201, sip:201@pbx.example.org"));
  proxy_ = field(this, "PhoneProxy", settings_.proxy);
  proxy_->setPlaceholderText(tr("none"));
  user_ = field(this, "PhoneUser", settings_.user);
  user_->setPlaceholderText(tr("the account's number"));
  // The field never shows the kept password. An empty field means the kept one is used, and the
  // placeholder says so once an account is configured.
  password_ = field(this, "PhonePassword", QString());
  password_->setEchoMode(QLineEdit::Password);
  password_->setPlaceholderText(settings_.configured() ? tr("as kept in the secret store") : QString());
  transport_ = new QComboBox(this);
  transport_->setObjectName(QStringLiteral("PhoneTransport"));
  transport_->addItem(QStringLiteral("UDP"), QStringLiteral("udp"));
  transport_->addItem(QStringLiteral("TCP"), QStringLiteral("tcp"));
  transport_->addItem(QStringLiteral("TLS"), QStringLiteral("tls"));
  // findData gives -1 for a transport the list lacks, and std::max turns that into index 0, UDP;
  // the connect-by list below falls back to Automatic the same way.
  transport_->setCurrentIndex(std::max(0, transport_->findData(settings_.transport)));
  ringSeconds_ = new QSpinBox(this);
  ringSeconds_->setObjectName(QStringLiteral("PhoneRingSeconds"));
  ringSeconds_->setRange(kLeastRingSeconds, kMostRingSeconds);
  ringSeconds_->setSuffix(tr(" seconds"));
  // QSpinBox clamps a stored value into 10 to 120 seconds, so a stored 5 shows as 10 and is saved
  // as 10.
  ringSeconds_->setValue(settings_.ringSeconds);
  answersByItself_ = new QCheckBox(tr("My phone answers by itself"), this);
  answersByItself_->setObjectName(QStringLiteral("PhoneAnswersByItself"));
  answersByItself_->setChecked(settings_.answersByItself);
  connectBy_ = new QComboBox(this);
  connectBy_->setObjectName(QStringLiteral("PhoneConnectBy"));
  connectBy_->addItem(tr("Automatic"), int(PhoneConnectBy::Automatic));
  connectBy_->addItem(tr("Transfer (REFER)"), int(PhoneConnectBy::Transfer));
  connectBy_->addItem(tr("Connect both calls (third-party control)"), int(PhoneConnectBy::ThirdParty));
  connectBy_->setCurrentIndex(std::max(0, connectBy_->findData(int(settings_.connectBy))));

  auto *form = new QFormLayout;
  form->addRow(tr("Account:"), account_);
  form->addRow(tr("Your phone:"), phone_);
  form->addRow(tr("Outbound proxy:"), proxy_);
  form->addRow(tr("Transport:"), transport_);
  form->addRow(tr("User name:"), user_);
  form->addRow(tr("Password:"), password_);
  form->addRow(tr("Let your phone ring:"), ringSeconds_);
  form->addRow(QString(), answersByItself_);
  form->addRow(tr("Connect the call:"), connectBy_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("PhoneStatus"));
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText); // the phone system's words are outside text, never markup
  status_->setMinimumHeight(status_->fontMetrics().height() * 3);

  auto *buttons = new QDialogButtonBox(this);
  QPushButton *testButton = buttons->addButton(tr("Test"), QDialogButtonBox::ActionRole);
  testButton->setObjectName(QStringLiteral("PhoneTestBtn"));
  trust_ = buttons->addButton(tr("Trust this certificate"), QDialogButtonBox::ActionRole);
  trust_->setObjectName(QStringLiteral("PhoneTrustBtn"));
  trust_->hide(); // until a test was shown a certificate that is not trusted
  connect(trust_, &QPushButton::clicked, this, &PhoneSystemForm::trust);
  QPushButton *saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
  saveButton->setObjectName(QStringLiteral("PhoneSaveBtn"));
  QPushButton *cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("PhoneCancelBtn"));
  connect(testButton, &QPushButton::clicked, this, &PhoneSystemForm::test);
  connect(saveButton, &QPushButton::clicked, this, &PhoneSystemForm::save);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  auto *intro = new QLabel(tr("The program calls your own phone on this account; when you pick it up, your phone "
                              "calls the number."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  // About seventy characters wide, measured in the dialog's own font so the width follows the font
  // size.
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 70);
}

PhoneSystemForm::~PhoneSystemForm() = default;

// Starting from settings_ keeps what no field shows, such as throughPhoneSystem and the saved
// pinned certificate. A certificate trusted in this window replaces the saved one, and an empty
// pinned_ leaves it as it was.
PhoneSettings PhoneSystemForm::entered() const {
  PhoneSettings s = settings_;
  s.account = account_->text().trimmed();
  // A bare extension such as 201 becomes an address in the account's domain, so the account must
  // be read before the phone.
  s.phone = phoneAddressIn(phone_->text(), s.account);
  s.proxy = proxy_->text().trimmed();
  s.user = user_->text().trimmed();
  s.transport = transport_->currentData().toString();
  s.ringSeconds = ringSeconds_->value();
  s.answersByItself = answersByItself_->isChecked();
  s.connectBy = PhoneConnectBy(connectBy_->currentData().toInt());
  if (!pinned_.isEmpty()) s.pinnedCertificate = pinned_;
  return s;
}

// s is filled even when this returns false, but callers use it only after true.
bool PhoneSystemForm::checked(PhoneSettings &s) {
  s = entered();
  if (const auto problem = phoneSettingsProblem(s)) {
    say(*problem, true);
    return false;
  }
  return true;
}

void PhoneSystemForm::say(const QString &text, bool problem) {
  status_->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
  status_->setText(text);
}

// The order is fixed: check the fields, settle the password, write the file, then test. A test
// that fails therefore never undoes a save.
void PhoneSystemForm::save() {
  PhoneSettings s;
  if (!checked(s)) return;
  // A typed password replaces the kept one. An empty field is accepted only when the store already
  // holds a password under this account's key.
  if (!password_->text().isEmpty()) {
    const platform::SecretResult stored = secrets_->writePassword(phonePasswordKey(s), password_->text());
    if (!stored.ok)
      return say(platform::secretStoreFailureText(tr("The secret store did not keep the password: %1"), stored.error),
                 true);
  } else if (!secrets_->readPassword(phonePasswordKey(s))) {
    return say(tr("Enter the password: the secret store keeps none for this account."), true);
  }
  try {
    savePhoneSettings(folder_, s);
  } catch (const DataFileError &e) {
    return say(saveFailureMessage(e, tr("The phone system's settings were not changed.")), true);
  }
  // From here the window counts as saved, so Cancel or closing still reports Accepted.
  settings_ = s;
  saved_ = true;
  // The cache may still hold the password of the account or password used before.
  PhonePasswordCache::program().forget(); // read again for the settings now kept
  phone_->setText(s.phone);               // the extension as the address it was taken for
  // When the test finds a problem, the window stays open showing it. Otherwise the window closes
  // as accepted.
  if (const auto problem = testProblem(s)) return say(tr("Saved, but the test found: %1").arg(*problem), true);
  accept();
}

// Ending with Accepted after a save lets the caller read the new settings even when the user
// leaves through Cancel.
void PhoneSystemForm::reject() { done(saved_ ? QDialog::Accepted : QDialog::Rejected); }

QString PhoneSystemForm::statusText() const { return status_->text(); }

// Looks for the password in three places in turn: the field, the program's password cache, then
// the secret store. A password read from the store goes into the cache, so later tests skip the
// store.
std::optional<QString> PhoneSystemForm::testProblem(const PhoneSettings &s) {
  PhonePasswordCache &cache = PhonePasswordCache::program();
  QString password = password_->text();
  if (password.isEmpty()) password = cache.password(s).value_or(QString());
  if (password.isEmpty()) {
    QString error;
    const std::optional<QString> kept = secrets_->readPassword(phonePasswordKey(s), &error);
    // An error from the store is kept apart from a store that simply has no password for this
    // account, so the user sees which one happened.
    if (!kept && !error.isEmpty())
      return platform::secretStoreFailureText(tr("The secret store did not give the password: %1"), error);
    if (!kept) return tr("Enter the password: the secret store keeps none for this account.");
    password = *kept;
    cache.keep(s, password);
  }
  const std::optional<PhoneAccount> account = phoneAccountWith(s, password);
  // Overwrites this local copy with zeros once the account has been built from it.
  password.fill(QChar(0));
  ClickToDial *phone = programClickToDial();
  if (!phone) return noPhoneSupportMessage();
  say(tr("Asking the phone system…"), false);
  // Lives for the whole wait below and is released when the method returns.
  const BusyInputBlock busy;
  const PhoneResult result = waitForPhone(
      *phone, [&](ClickToDial::Done done) { phone->test(*account, std::move(done)); }, 20000);
  // A refused password is dropped from the cache, so the next test reads the field or the store
  // again.
  if (result.outcome == PhoneOutcome::WrongPassword) cache.forget();
  // Any outcome but an untrusted certificate clears the offer and hides the Trust button again.
  offered_ = result.outcome == PhoneOutcome::CertificateUntrusted ? result.certificate : QByteArray();
  trust_->setVisible(!offered_.isEmpty());
  // Success is shown here in the normal colour, and every other outcome goes back to the caller to
  // show as a problem.
  if (result.outcome == PhoneOutcome::Reachable) {
    say(phoneResultText(result, s, true), false);
    return std::nullopt;
  }
  return phoneResultText(result, s, true);
}

void PhoneSystemForm::test() {
  PhoneSettings s;
  if (!checked(s)) return;
  if (const auto problem = testProblem(s)) say(*problem, true);
}

// The trusted certificate stays only in pinned_ until Save writes it. The test runs again at once,
// so the user sees whether the phone system is reachable with that certificate.
void PhoneSystemForm::trust() {
  pinned_ = offered_;
  trust_->hide();
  test();
}
