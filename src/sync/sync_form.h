#pragma once
// The "Sync…" window: the address book's address, the user name, the
// password, which data set follows it, and "Test", which says plainly what
// went wrong. A certificate the system does not trust can be trusted here,
// this one alone, once its fingerprint was shown. "Save" keeps the address
// and user in the private data folder and the password in the secret store.
// With the program's passes at hand, the window says which set is kept in
// step with which server, shows the pass under way (how many cards of how
// many) and the last one's result in words, starts one ("Sync now") and
// stops one ("Stop"); Save then stays open to show the first pass.

#include "platform/desktop/secret_store.h"
#include "sync/carddav_client.h"
#include "sync/sync_settings.h"

#include <QDialog>

#include <optional>

class NoticeLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThread;
class SyncScheduler;
struct SyncStatus;

class SyncForm : public QDialog {
  Q_OBJECT
public:
  // `commonOnScreen`: the main window shows the common data set. Until the
  // sync is set up, the set it keeps in step is the one on the screen.
  SyncForm(const QString &privateDataFolder, platform::SecretStore &secrets, QWidget *parent = nullptr,
           bool commonOnScreen = false, SyncScheduler *passes = nullptr);
  ~SyncForm() override;

  // The words of the last test, or of what was wrong with the fields.
  QString statusText() const;
  bool testRunning() const { return tester_ != nullptr; }
  // The pass under way or the last one, in words.
  QString passText() const;

signals:
  // The settings were saved: a pass may follow at once.
  void saved();

private:
  void testClicked();
  void trustClicked();
  void saveClicked();
  void testWith(const QString &password);
  void tested(std::optional<SyncError> error);
  std::optional<SyncSettings> settingsFromFields();
  void say(const QString &text);
  void showPass(const SyncStatus &status);

  QString folder_;
  platform::SecretStore &secrets_;
  SyncSettings loaded_;
  QByteArray pinned_;
  QByteArray offered_; // the fingerprint of the certificate last refused
  QLineEdit *url_, *user_, *password_;
  QRadioButton *private_, *common_;
  NoticeLabel *status_;
  QPushButton *test_, *trust_, *save_, *cancel_;
  QThread *tester_ = nullptr;
  SyncScheduler *passes_;
  QLabel *keeps_;
  NoticeLabel *pass_ = nullptr;
  QPushButton *syncNow_ = nullptr, *stop_ = nullptr;
  bool wasRunning_ = false;
};

// The words shown for a failed test.
QString testFailureText(const SyncError &error);
