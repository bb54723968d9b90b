/*
 * A dialog that edits the sync settings, tests them against the server on a worker thread, and,
 * when it is given a scheduler, shows passes and starts or stops them. settingsFromFields checks
 * the fields for both Test and Save. A test runs CardDavClient::checkAddressBook on tester_ and
 * reports through tested, which may offer a certificate fingerprint that Trust pins into pinned_
 * before it tests again. Save writes the password to the secret store before the settings; with a
 * scheduler the dialog stays open, and each statusUpdated signal refreshes the pass line and the
 * buttons.
 */
#include "sync/sync_form.h"

#include "sync/sync_scheduler.h"
#include "ui/accessible.h"
#include "ui/fingerprint_text.h"
#include "ui/notice_label.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

// Only three kinds get their own wording; the other kinds show the error's own text.
QString testFailureText(const SyncError &error) {
  switch (error.kind) {
  case SyncError::Kind::Certificate:
    return QCoreApplication::translate(
               "SyncForm", "The server's certificate is not trusted. Trust it only if this is the fingerprint "
                           "your server's administrator gave you:\n%1")
        .arg(shownFingerprint(error.fingerprint));
  case SyncError::Kind::WrongPassword: return QCoreApplication::translate("SyncForm", "Wrong user name or password.");
  case SyncError::Kind::NotAddressBook:
    return QCoreApplication::translate("SyncForm", "This address is not an address book.");
  case SyncError::Kind::Unreachable:
  case SyncError::Kind::Timeout:
  case SyncError::Kind::Server:
  case SyncError::Kind::NoSupport:
  case SyncError::Kind::Stopped: return error.text;
  }
  // Reached only for a value outside the listed kinds.
  return error.text;
}

SyncForm::SyncForm(const QString &privateDataFolder, platform::SecretStore &secrets, QWidget *parent,
                   bool commonOnScreen, SyncScheduler *passes)
    : QDialog(parent), folder_(privateDataFolder), secrets_(secrets), loaded_(loadSyncSettings(privateDataFolder)),
      pinned_(loaded_.pinnedCertificate), passes_(passes) {
  setObjectName(QStringLiteral("SyncForm"));
  setWindowTitle(QCoreApplication::translate("SyncForm", "Sync"));
  url_ = new QLineEdit(loaded_.url);
  url_->setObjectName(QStringLiteral("SyncUrl"));
  url_->setPlaceholderText(QStringLiteral("https://server/addressbooks/me/contacts/"));
  user_ = new QLineEdit(loaded_.user);
  user_->setObjectName(QStringLiteral("SyncUser"));
  password_ = new QLineEdit;
  password_->setObjectName(QStringLiteral("SyncPassword"));
  password_->setEchoMode(QLineEdit::Password);
  // The hint tells that a blank field means the kept password; testClicked and saveClicked read a
  // blank field that way.
  if (loaded_.configured())
    password_->setPlaceholderText(QCoreApplication::translate("SyncForm", "(kept in the secret store)"));
  private_ = new QRadioButton(QCoreApplication::translate("SyncForm", "Private contacts"));
  private_->setObjectName(QStringLiteral("SyncPrivate"));
  common_ = new QRadioButton(QCoreApplication::translate("SyncForm", "Common contacts"));
  common_->setObjectName(QStringLiteral("SyncCommon"));
  // A saved setup's choice wins; only a new setup follows the set on screen.
  const bool common = loaded_.configured() ? loaded_.commonSet : commonOnScreen;
  (common ? common_ : private_)->setChecked(true);
  auto *sets = new QHBoxLayout;
  sets->addWidget(private_);
  sets->addWidget(common_);
  sets->addStretch();

  // The captions carry a colon that a screen reader need not read.
  accessible::describe(url_, QCoreApplication::translate("SyncForm", "Address book"), url_->placeholderText());
  accessible::describe(user_, QCoreApplication::translate("SyncForm", "User name"));
  accessible::describe(password_, QCoreApplication::translate("SyncForm", "Password"), password_->placeholderText());
  for (QRadioButton *set : {private_, common_})
    accessible::describe(set, set->text(), QCoreApplication::translate("SyncForm", "Keeps in step"));

  auto *form = new QFormLayout;
  form->addRow(QCoreApplication::translate("SyncForm", "Address book:"), url_);
  form->addRow(QCoreApplication::translate("SyncForm", "User name:"), user_);
  form->addRow(QCoreApplication::translate("SyncForm", "Password:"), password_);
  form->addRow(QCoreApplication::translate("SyncForm", "Keeps in step:"), sets);

  // The result can be selected, so a screen reader stops on it: blank, it
  // would be a stop without a name. A result that comes in is read out.
  status_ = new NoticeLabel(QCoreApplication::translate("SyncForm", "No test yet"));
  status_->setObjectName(QStringLiteral("SyncStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 4);
  status_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  status_->setAccessibleDescription(QCoreApplication::translate("SyncForm", "Test result"));

  test_ = new QPushButton(QCoreApplication::translate("SyncForm", "Test"));
  test_->setObjectName(QStringLiteral("SyncTest"));
  trust_ = new QPushButton(QCoreApplication::translate("SyncForm", "Trust this certificate"));
  trust_->setObjectName(QStringLiteral("SyncTrust"));
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  save_ = buttons->button(QDialogButtonBox::Save);
  save_->setObjectName(QStringLiteral("SyncSave"));
  cancel_ = buttons->button(QDialogButtonBox::Cancel);
  cancel_->setObjectName(QStringLiteral("SyncCancel"));
  buttons->addButton(test_, QDialogButtonBox::ActionRole);
  buttons->addButton(trust_, QDialogButtonBox::ActionRole);
  trust_->hide(); // until a certificate was refused (the box shows what it is given)

  // Which set follows which server, as saved (not as typed).
  keeps_ = new QLabel(keptInStepText(loaded_, true));
  keeps_->setObjectName(QStringLiteral("SyncKeeps"));
  keeps_->setWordWrap(true);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(keeps_);
  layout->addLayout(form);
  layout->addWidget(status_);
  // Without a scheduler the pass row is not built, and passText gives an empty string.
  if (passes_) {
    pass_ = new NoticeLabel(QCoreApplication::translate("SyncForm", "No pass yet"));
    pass_->setObjectName(QStringLiteral("SyncPassStatus"));
    pass_->setWordWrap(true);
    pass_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a result of three lines from the start: the window does not
    // grow under the fields when one comes.
    pass_->setMinimumHeight(pass_->fontMetrics().lineSpacing() * 3);
    pass_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pass_->setAccessibleDescription(QCoreApplication::translate("SyncForm", "Pass"));
    syncNow_ = new QPushButton(QCoreApplication::translate("SyncForm", "Sync now"));
    syncNow_->setObjectName(QStringLiteral("SyncNow"));
    stop_ = new QPushButton(QCoreApplication::translate("SyncForm", "Stop"));
    stop_->setObjectName(QStringLiteral("SyncStop"));
    auto *passButtons = new QHBoxLayout;
    passButtons->addWidget(pass_, 1);
    passButtons->addWidget(syncNow_, 0, Qt::AlignTop);
    passButtons->addWidget(stop_, 0, Qt::AlignTop);
    layout->addLayout(passButtons);
    connect(syncNow_, &QPushButton::clicked, passes_, &SyncScheduler::passNow);
    connect(stop_, &QPushButton::clicked, passes_, &SyncScheduler::stopPass);
    connect(passes_, &SyncScheduler::statusUpdated, this, &SyncForm::showPass);
    // Shows the current status at once instead of waiting for the next signal.
    showPass(passes_->status());
  }
  layout->addWidget(buttons);
  // About 70 average characters wide.
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);

  connect(test_, &QPushButton::clicked, this, &SyncForm::testClicked);
  connect(trust_, &QPushButton::clicked, this, &SyncForm::trustClicked);
  connect(save_, &QPushButton::clicked, this, &SyncForm::saveClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SyncForm::~SyncForm() {
  // Waits for a running test, so its thread does not outlive the dialog.
  if (tester_) tester_->wait();
}

QString SyncForm::statusText() const { return status_->text(); }

QString SyncForm::passText() const { return pass_ ? pass_->text() : QString(); }

void SyncForm::showPass(const SyncStatus &status) {
  // Read from disk on each status, so Sync now and the kept-in-step line follow what is saved, not
  // what is typed.
  const SyncSettings saved = loadSyncSettings(folder_);
  // An empty keepsWhole falls back to the text built from the saved settings.
  keeps_->setText(status.keepsWhole.isEmpty() ? keptInStepText(saved, true) : status.keepsWhole);
  const QString line = syncPassLine(status);
  // Each count is shown; only the start and the end are read out.
  if (status.running && wasRunning_) pass_->setText(line);
  else pass_->setNotice(line);
  // Example: a first running status is read out, later running ones only replace the text, and the
  // status that ends the pass is read out again.
  wasRunning_ = status.running;
  // Sync now needs saved settings and no pass running; Stop only a running pass.
  syncNow_->setEnabled(!status.running && saved.configured());
  stop_->setEnabled(status.running);
}

void SyncForm::say(const QString &text) { status_->setNotice(text); }

std::optional<SyncSettings> SyncForm::settingsFromFields() {
  // The address is checked before the user name, and only the first problem is said.
  if (const auto problem = addressBookUrlProblem(url_->text())) {
    say(*problem);
    return std::nullopt;
  }
  if (user_->text().trimmed().isEmpty()) {
    say(QCoreApplication::translate("SyncForm", "Enter the user name."));
    return std::nullopt;
  }
  SyncSettings s;
  // Trimmed, so spaces around a pasted address or name are not saved.
  s.url = url_->text().trimmed();
  s.user = user_->text().trimmed();
  s.commonSet = common_->isChecked();
  // A pinned fingerprint matches that one certificate only, whatever the address.
  s.pinnedCertificate = pinned_;
  return s;
}

void SyncForm::testClicked() {
  const auto settings = settingsFromFields();
  // Bad fields show their problem; a click while a test runs does nothing.
  if (!settings || tester_) return;
  // A typed password is used as is; with no saved setup a blank field tests with an empty
  // password.
  if (!password_->text().isEmpty() || !loaded_.configured()) {
    testWith(password_->text());
    return;
  }
  // The field left blank: the password kept for these settings.
  test_->setEnabled(false);
  // Asynchronous: the button stays disabled until the answer comes, so no second read starts. The
  // key comes from the fields' settings, not the saved ones.
  secrets_.readPasswordLater(passwordKey(*settings), [this](std::optional<QString> password, const QString &error) {
    test_->setEnabled(true);
    // A store that failed is said as it is, not as a wrong password.
    if (!password && !error.isEmpty()) {
      say(platform::secretStoreFailureText(
          QCoreApplication::translate("SyncForm", "The secret store did not give the password: %1"), error));
      return;
    }
    // No password and no error: the test runs with an empty password.
    testWith(password.value_or(QString()));
  });
}

void SyncForm::testWith(const QString &password) {
  // Read again, since the fields may have changed while the secret store answered.
  const auto settings = settingsFromFields();
  if (!settings) return;
  say(QCoreApplication::translate("SyncForm", "Testing…"));
  trust_->hide();
  // Disabled, the button hands its focus on (to Cancel): it takes it back
  // when the test ends, so that a key pressed next does not cancel.
  const bool focused = test_->hasFocus();
  test_->setEnabled(false);
  // The pin comes from pinned_, so a fingerprint just trusted applies to this test.
  const CardDavAccount account{addressBookUrl(settings->url), settings->user, password, settings->pinnedCertificate};
  // Shared, because the thread writes it and the finished handler reads it afterwards.
  auto result = std::make_shared<std::optional<SyncError>>();
  // The thread function holds only its copies of account and result and touches no widget.
  tester_ = QThread::create([account, result] {
    CardDavClient client(account);
    try {
      client.checkAddressBook();
    } catch (const SyncError &e) {
      *result = e;
    }
  });
  connect(tester_, &QThread::finished, this, [this, result, focused] {
    // Deleted later rather than at once, because its finished signal is still being delivered.
    tester_->deleteLater();
    tester_ = nullptr;
    test_->setEnabled(true);
    if (focused) test_->setFocus();
    tested(*result);
  });
  tester_->start();
}

void SyncForm::tested(std::optional<SyncError> error) {
  if (!error) {
    say(QCoreApplication::translate("SyncForm", "The address book answers: the settings work."));
    return;
  }
  say(testFailureText(*error));
  // Trust is offered only when the failure came with a fingerprint.
  if (error->kind == SyncError::Kind::Certificate && !error->fingerprint.isEmpty()) {
    offered_ = error->fingerprint;
    trust_->show();
  }
}

void SyncForm::trustClicked() {
  // Held in memory only; it is written when Save stores the settings.
  pinned_ = offered_;
  trust_->hide();
  // Tests again at once through testClicked, so a blank field still uses the kept password.
  testClicked();
}

void SyncForm::saveClicked() {
  auto settings = settingsFromFields();
  if (!settings) return;
  // A blank password is allowed only while the fields give the same password key as the saved
  // settings.
  if (password_->text().isEmpty() && passwordKey(*settings) != passwordKey(loaded_)) {
    say(QCoreApplication::translate("SyncForm", "Enter the password."));
    return;
  }
  if (!password_->text().isEmpty()) {
    // Written before the settings: if the store refuses the password, nothing is saved.
    const platform::SecretResult kept = secrets_.writePassword(passwordKey(*settings), password_->text());
    if (!kept.ok) {
      say(platform::secretStoreFailureText(
          QCoreApplication::translate("SyncForm", "The secret store did not keep the password: %1"), kept.error));
      return;
    }
  }
  try {
    saveSyncSettings(folder_, *settings);
  } catch (const std::exception &) {
    say(QCoreApplication::translate("SyncForm", "The settings could not be saved in %1.")
            .arg(syncSettingsPath(folder_)));
    return;
  }
  // Now the saved state, so a later Save with a blank field passes the key check above.
  loaded_ = *settings;
  keeps_->setText(keptInStepText(loaded_, true));
  emit saved();
  // Without a scheduler there is no pass to show, so saving closes the dialog.
  if (!passes_) {
    accept();
    return;
  }
  // Open on: the first pass shows here what it does.
  password_->clear();
  password_->setPlaceholderText(QCoreApplication::translate("SyncForm", "(kept in the secret store)"));
  // The settings are already saved, so this button now only closes the dialog.
  cancel_->setText(QCoreApplication::translate("SyncForm", "Close"));
  say(QCoreApplication::translate("SyncForm", "Saved."));
}
