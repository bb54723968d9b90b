#pragma once
// The phone system's settings as Options shows them: the account, the
// user's own phone, an optional outbound proxy, the transport, the user
// name and the password (which goes only into the desktop's secret store),
// with "Test" to ask the phone system whether all of it works.

#include "phone/phone_settings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PhoneSystemForm : public QDialog {
  Q_OBJECT
public:
  PhoneSystemForm(const QString &privateDataFolder, QWidget *parent);

  // The settings as saved when the window closed.
  const PhoneSettings &settings() const { return settings_; }

private:
  // The settings the fields give, on the road the window was opened with.
  PhoneSettings entered() const;
  // Checks the fields; false (with the reason shown) when they cannot be used.
  bool checked(PhoneSettings &s);
  void save();
  void test();
  void say(const QString &text, bool problem);
  void trust();

  QString folder_;
  PhoneSettings settings_;
  QLineEdit *account_ = nullptr, *phone_ = nullptr, *proxy_ = nullptr, *user_ = nullptr, *password_ = nullptr;
  QComboBox *transport_ = nullptr;
  QLabel *status_ = nullptr;
  QPushButton *trust_ = nullptr;
  QByteArray offered_; // the certificate the last test was shown
  QByteArray pinned_;  // the one the user trusted
};
