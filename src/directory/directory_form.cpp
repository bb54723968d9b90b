/*
 * A dialog that edits the office directory settings. The constructor fills the fields from the
 * saved settings, and entered() reads them back over a copy of those settings. checked() validates
 * them before Save or Test. Test runs on the DirectorySearch worker, and tested() keeps only the
 * answer to the latest request; when a certificate is not trusted, Trust pins it and tests again.
 * Save first stores or finds the password in the secret store, then writes the settings file, and
 * only then accepts.
 */
#include "directory/directory_form.h"

#include "directory/directory_texts.h"
#include "directory/office_directory.h"
#include "platform/desktop/secret_store.h"
#include "store/data_file.h"
#include "store/save_failure.h"
#include "ui/program_icon.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *field(QWidget *parent, const char *name, const QString &text) {
  auto *f = new QLineEdit(text, parent);
  f->setObjectName(QString::fromLatin1(name));
  return f;
}

// Splits at commas, trims each part and leaves out the empty ones: "phone, , mobile " gives
// ["phone", "mobile"].
QStringList listOf(const QString &text) {
  QStringList list;
  for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) list << part.trimmed();
  return list;
}

} // namespace

DirectoryForm::DirectoryForm(const QString &privateDataFolder, DirectorySearch::ConnectionMaker connection,
                             QWidget *parent)
    : QDialog(parent), folder_(privateDataFolder), settings_(loadDirectorySettings(privateDataFolder)),
      search_(std::move(connection)), pinned_(settings_.pinnedCertificate) {
  setObjectName(QStringLiteral("DirectoryForm"));
  setWindowTitle(tr(" Office Directory"));
  setWindowIcon(programIcon());
  setModal(true);

  on_ = new QCheckBox(tr("Search the office directory after my own contacts"), this);
  on_->setObjectName(QStringLiteral("DirectoryOn"));
  // Also checked when the saved settings are not configured() yet, so a first visit offers the
  // search turned on.
  on_->setChecked(settings_.on || !settings_.configured());
  server_ = field(this, "DirectoryServer", settings_.server);
  server_->setPlaceholderText(QStringLiteral("ldaps://ldap.example.org"));
  startTls_ = new QCheckBox(tr("StartTLS (encrypt an ldap:// connection)"), this);
  startTls_->setObjectName(QStringLiteral("DirectoryStartTls"));
  startTls_->setChecked(settings_.startTls);
  base_ = field(this, "DirectoryBase", settings_.base);
  base_->setPlaceholderText(QStringLiteral("ou=People,dc=example,dc=org"));
  bindName_ = field(this, "DirectoryBindName", settings_.bindName);
  bindName_->setPlaceholderText(tr("none: search anonymously"));
  // Starts empty even when a password is kept. The kept one is read from the secret store only
  // when Test or Save needs it, and the placeholder says so when a bind name is set.
  password_ = field(this, "DirectoryPassword", QString());
  password_->setEchoMode(QLineEdit::Password);
  password_->setPlaceholderText(settings_.bindName.isEmpty() ? QString() : tr("as kept in the secret store"));
  name_ = field(this, "DirectoryNameAttribute", QString());
  numbers_ = field(this, "DirectoryNumberAttributes", QString());
  email_ = field(this, "DirectoryEmailAttribute", QString());
  organisation_ = field(this, "DirectoryOrganisationAttribute", QString());
  title_ = field(this, "DirectoryTitleAttribute", QString());
  showAttributes(settings_.attributes);

  auto *presets = new QHBoxLayout;
  auto *openLdap = new QPushButton(tr("OpenLDAP (inetOrgPerson)"), this);
  openLdap->setObjectName(QStringLiteral("DirectoryInetOrgPerson"));
  // Without auto-default, this button does not become the default when it has focus, so Enter in a
  // field never replaces the attributes.
  openLdap->setAutoDefault(false);
  connect(openLdap, &QPushButton::clicked, this, [this] { showAttributes(DirectoryAttributes::inetOrgPerson()); });
  auto *windows = new QPushButton(tr("Windows domain"), this);
  windows->setObjectName(QStringLiteral("DirectoryWindowsDomain"));
  windows->setAutoDefault(false);
  connect(windows, &QPushButton::clicked, this, [this] { showAttributes(DirectoryAttributes::windowsDomain()); });
  presets->addWidget(openLdap);
  presets->addWidget(windows);
  presets->addStretch();

  auto *form = new QFormLayout;
  form->addRow(QString(), on_);
  form->addRow(tr("Server:"), server_);
  form->addRow(QString(), startTls_);
  form->addRow(tr("Search base:"), base_);
  form->addRow(tr("Bind name:"), bindName_);
  form->addRow(tr("Password:"), password_);
  form->addRow(tr("Attributes like:"), presets);
  form->addRow(tr("Name:"), name_);
  form->addRow(tr("Numbers:"), numbers_);
  form->addRow(tr("Email:"), email_);
  form->addRow(tr("Organisation:"), organisation_);
  form->addRow(tr("Title:"), title_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("DirectoryStatus"));
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText); // the server's words are outside text, never markup
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setMinimumHeight(status_->fontMetrics().height() * 4);

  auto *buttons = new QDialogButtonBox(this);
  test_ = buttons->addButton(tr("Test"), QDialogButtonBox::ActionRole);
  test_->setObjectName(QStringLiteral("DirectoryTestBtn"));
  // Beside the box, not in it: the box shows all of its buttons again
  // whenever it lays them out.
  trust_ = new QPushButton(tr("Trust this certificate"), this);
  trust_->setObjectName(QStringLiteral("DirectoryTrustBtn"));
  trust_->setAutoDefault(false);
  trust_->hide(); // until a test was shown a certificate that is not trusted
  QPushButton *saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
  saveButton->setObjectName(QStringLiteral("DirectorySaveBtn"));
  QPushButton *cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("DirectoryCancelBtn"));
  connect(test_, &QPushButton::clicked, this, &DirectoryForm::test);
  connect(trust_, &QPushButton::clicked, this, &DirectoryForm::trust);
  connect(saveButton, &QPushButton::clicked, this, &DirectoryForm::save);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // tested() receives every answer from search_ and matches it against testing_.
  connect(&search_, &DirectorySearch::answered, this, &DirectoryForm::tested);

  auto *layout = new QVBoxLayout(this);
  auto *intro = new QLabel(tr("The search finds your colleagues in the company's directory after your own "
                              "contacts. Ask your administrator for the server and the search base."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(status_);
  auto *row = new QHBoxLayout;
  row->addWidget(trust_);
  row->addWidget(buttons, 1);
  layout->addLayout(row);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 80);
}

// Several numbers are shown as one comma-separated line; listOf splits them again in entered().
void DirectoryForm::showAttributes(const DirectoryAttributes &attributes) {
  name_->setText(attributes.name);
  numbers_->setText(attributes.numbers.join(QStringLiteral(", ")));
  email_->setText(attributes.email);
  organisation_->setText(attributes.organisation);
  title_->setText(attributes.title);
}

// Starting from a copy of the saved settings keeps the values of any fields this form does not
// show. The password field is not read here. The pinned certificate is the one trusted in this
// window, or else the saved one.
DirectorySettings DirectoryForm::entered() const {
  DirectorySettings s = settings_;
  s.on = on_->isChecked();
  s.server = server_->text().trimmed();
  s.startTls = startTls_->isChecked();
  s.base = base_->text().trimmed();
  s.bindName = bindName_->text().trimmed();
  s.attributes.name = name_->text().trimmed();
  s.attributes.numbers = listOf(numbers_->text());
  s.attributes.email = email_->text().trimmed();
  s.attributes.organisation = organisation_->text().trimmed();
  s.attributes.title = title_->text().trimmed();
  s.pinnedCertificate = pinned_;
  return s;
}

bool DirectoryForm::checked(DirectorySettings &s) {
  s = entered();
  if (const auto problem = directorySettingsProblem(s)) {
    say(*problem, true);
    return false;
  }
  return true;
}

void DirectoryForm::say(const QString &text, bool problem) {
  status_->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
  status_->setText(text);
}

// When a bind name is set, the password is settled before the file is written. Settings with a
// bind name are saved only when the store took the typed password or already keeps one.
void DirectoryForm::save() {
  DirectorySettings s;
  if (!checked(s)) return;
  if (!s.bindName.isEmpty()) {
    const auto store = platform::desktopSecretStore();
    // A typed password replaces the kept one. An empty field leaves the store as it is, but the
    // store must then hold a password.
    if (!password_->text().isEmpty()) {
      const platform::SecretResult stored = store->writePassword(directoryPasswordKey(s), password_->text());
      if (!stored.ok)
        return say(platform::secretStoreFailureText(tr("The secret store did not keep the password: %1"), stored.error),
                   true);
    } else if (!store->readPassword(directoryPasswordKey(s))) {
      return say(tr("Enter the password: the secret store keeps none for this bind name."), true);
    }
  }
  try {
    saveDirectorySettings(folder_, s);
  } catch (const DataFileError &e) {
    return say(saveFailureMessage(e, tr("The office directory's settings were not changed.")), true);
  }
  // settings_ changes only after a successful write, so settings() reports what was saved; a
  // failed write leaves the dialog open with the reason.
  settings_ = s;
  accept();
}

// Tests what the fields say, not what was saved. It uses the typed password, or the kept one when
// the field is empty and a bind name is given.
void DirectoryForm::test() {
  DirectorySettings s;
  if (!checked(s)) return;
  QString password = password_->text();
  if (!s.bindName.isEmpty() && password.isEmpty()) {
    QString error;
    const auto kept = platform::desktopSecretStore()->readPassword(directoryPasswordKey(s), &error);
    if (!kept)
      return say(error.isEmpty()
                     ? tr("Enter the password: the secret store keeps none for this bind name.")
                     : platform::secretStoreFailureText(tr("The secret store did not give the password: %1"), error),
                 true);
    password = *kept;
  }
  say(tr("Asking the directory…"), false);
  trust_->hide();
  // Kept so that the answer is described against the settings actually tested, even if the fields
  // change meanwhile.
  testedWith_ = s;
  testing_ = search_.test(directoryServerOf(s, password));
}

void DirectoryForm::tested(const DirectoryResult &result) {
  // An answer to an earlier test, for example after Test was pressed twice, is dropped.
  if (result.request != testing_) return;
  say(directoryResultText(result, testedWith_, true), result.outcome != DirectoryOutcome::Done);
  // A certificate is offered for trust only when that was the failure; any other outcome clears it
  // and hides the button.
  offered_ = result.outcome == DirectoryOutcome::CertificateUntrusted ? result.certificate : QByteArray();
  trust_->setVisible(!offered_.isEmpty());
}

// The offered certificate is pinned for this window only; Save writes it through entered(). The
// test then runs again, so the user sees whether the server now passes with it.
void DirectoryForm::trust() {
  pinned_ = offered_;
  trust_->hide();
  test();
}
