#pragma once
// The phone system's settings as Options shows them: the account, the
// user's own phone, an optional outbound proxy, the transport, the user
// name and the password (which goes only into the desktop's secret store),
// how long the phone may ring and whether it picks up by itself, how the
// two calls are joined (a transfer, or the program's own connection), with
// "Test" to ask the phone system whether all of it works. Save tests too,
// and keeps the settings even when the test finds something wrong (a phone
// switched off now is on later): the window then stays open to say what.

#include "phone/phone_settings.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace platform {
class SecretStore;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class PhoneSystemForm : public QDialog {
  Q_OBJECT
public:
  // The password goes to `secrets`, or to the desktop's secret store when
  // none is given.
  PhoneSystemForm(const QString &privateDataFolder, QWidget *parent, platform::SecretStore *secrets = nullptr);
  ~PhoneSystemForm() override;

  // The settings as saved when the window closed.
  const PhoneSettings &settings() const { return settings_; }
  // What the window says under the fields.
  QString statusText() const;
  // Closing after a save that the test found fault with still counts as
  // saved.
  void reject() override;

private:
  // The settings the fields give, on the road the window was opened with.
  PhoneSettings entered() const;
  // Checks the fields; false (with the reason shown) when they cannot be used.
  bool checked(PhoneSettings &s);
  void save();
  void test();
  // Asks the phone system about `s` with the password entered or kept:
  // what is wrong, or nothing when all works.
  std::optional<QString> testProblem(const PhoneSettings &s);
  void say(const QString &text, bool problem);
  void trust();

  QString folder_;
  std::unique_ptr<platform::SecretStore> desktopSecrets_;
  platform::SecretStore *secrets_ = nullptr;
  PhoneSettings settings_;
  QLineEdit *account_ = nullptr, *phone_ = nullptr, *proxy_ = nullptr, *user_ = nullptr, *password_ = nullptr;
  QComboBox *transport_ = nullptr;
  QSpinBox *ringSeconds_ = nullptr;
  QCheckBox *answersByItself_ = nullptr;
  QComboBox *connectBy_ = nullptr;
  QLabel *status_ = nullptr;
  QPushButton *trust_ = nullptr;
  QByteArray offered_; // the certificate the last test was shown
  QByteArray pinned_;  // the one the user trusted
  bool saved_ = false; // Save kept the settings, whatever its test found
};
