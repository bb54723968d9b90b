// The Sync window against a real CardDAV server: Test says plainly what is
// wrong (an address that would send the password in clear, a server that
// is not there, a wrong password, an address that is not an address book,
// a certificate nobody vouched for), a certificate is trusted only after its
// fingerprint was shown, and Save keeps the password in the secret store
// and nowhere else. Each state is kept as a screenshot. The tray menu's
// "Sync…" comes right before "Calls…", which stays last.

#include "support/fake_secret_store.h"
#include "support/sync_rig.h"

#include "activation/tray_icon.h"
#include "exchange/exchange_menu.h"
#include "sync/sync_form.h"
#include "sync/sync_menu.h"
#include "sync/sync_settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using synctest::CardDavServer;

namespace {

class SyncWindow : public ::testing::Test {
protected:
  QTemporaryDir data;
  FakeSecretStore secrets;
  QString folder() const { return data.path() + "/"; }

  template <typename T> static T *control(SyncForm &form, const char *name) {
    T *c = form.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  static void fill(SyncForm &form, const QString &url, const QString &user, const QString &password) {
    control<QLineEdit>(form, "SyncUrl")->setText(url);
    control<QLineEdit>(form, "SyncUser")->setText(user);
    control<QLineEdit>(form, "SyncPassword")->setText(password);
  }

  static void test(SyncForm &form) {
    QTest::mouseClick(control<QPushButton>(form, "SyncTest"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form.testRunning() && !form.statusText().startsWith("Testing"), 60000);
  }

  static void screenshot(SyncForm &form, const QString &name) {
    form.grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/sync_form_%1.png").arg(name));
  }
};

TEST_F(SyncWindow, TestSaysPlainlyWhatIsWrong) {
  CardDavServer server;
  const QString book = server.bookUrl();
  const QString root = book.chopped(QStringLiteral("shared/book/").size());
  CardDavServer gone;
  const QString unreachable = gone.bookUrl();
  gone.stop();
  const struct {
    const char *shot;
    QString url, user, password, says;
  } cases[] = {
      {"clear_text", "http://dav.example.org/book/", "alice", "secret", "Use https"},
      {"unreachable", unreachable, "alice", "secret", "The server cannot be reached"},
      {"wrong_password", book, "alice", "guess", "Wrong user name or password."},
      {"not_an_address_book", root + "shared/", "alice", "secret", "This address is not an address book."},
      {"works", book, "alice", "secret", "The address book answers"},
  };
  for (const auto &c : cases) {
    SyncForm form(folder(), secrets);
    form.show();
    fill(form, c.url, c.user, c.password);
    test(form);
    EXPECT_TRUE(form.statusText().startsWith(c.says)) << c.shot << ": " << form.statusText().toStdString();
    EXPECT_FALSE(control<QPushButton>(form, "SyncTrust")->isVisible()) << c.shot;
    screenshot(form, c.shot);
  }
}

TEST_F(SyncWindow, UntilItIsSetUpTheSetKeptInStepIsTheOneOnTheScreen) {
  for (const bool common : {false, true}) {
    SyncForm form(folder(), secrets, nullptr, common);
    EXPECT_EQ(control<QRadioButton>(form, "SyncCommon")->isChecked(), common);
    EXPECT_EQ(control<QRadioButton>(form, "SyncPrivate")->isChecked(), !common);
  }
  // Once set up, the choice saved stands, whatever is on the screen.
  saveSyncSettings(folder(), {QStringLiteral("https://dav.example.org/me/book/"), "alice", false, {}});
  SyncForm form(folder(), secrets, nullptr, true);
  EXPECT_TRUE(control<QRadioButton>(form, "SyncPrivate")->isChecked());
}

TEST_F(SyncWindow, ACertificateIsTrustedOnlyAfterItsFingerprintWasShown) {
  CardDavServer server(CardDavServer::Transport::SelfSignedHttps);
  SyncForm form(folder(), secrets);
  form.show();
  fill(form, server.bookUrl(), "alice", "secret");
  test(form);
  EXPECT_TRUE(form.statusText().startsWith("The server's certificate is not trusted."))
      << form.statusText().toStdString();
  // The fingerprint is shown as people compare them: 32 pairs of hex digits.
  EXPECT_TRUE(QRegularExpression("([0-9A-F]{2}:){31}[0-9A-F]{2}").match(form.statusText()).hasMatch());
  QPushButton *trust = control<QPushButton>(form, "SyncTrust");
  ASSERT_TRUE(trust->isVisible());
  screenshot(form, "certificate");

  QTest::mouseClick(trust, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form.testRunning() && !form.statusText().startsWith("Testing"), 60000);
  EXPECT_TRUE(form.statusText().startsWith("The address book answers")) << form.statusText().toStdString();
  QTest::mouseClick(control<QPushButton>(form, "SyncSave"), Qt::LeftButton);
  const SyncSettings saved = loadSyncSettings(folder());
  EXPECT_EQ(saved.pinnedCertificate.size(), 64); // the one certificate, never a blanket ignore
}

TEST_F(SyncWindow, SaveKeepsThePasswordInTheSecretStoreOnly) {
  {
    SyncForm form(folder(), secrets);
    form.show();
    fill(form, "https://dav.example.org/me/book", "alice", "Pw-only-in-the-store");
    control<QRadioButton>(form, "SyncCommon")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(form, "SyncSave"), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  const SyncSettings saved = loadSyncSettings(folder());
  EXPECT_EQ(saved.url, "https://dav.example.org/me/book");
  EXPECT_TRUE(saved.commonSet);
  EXPECT_EQ(secrets.readPassword(passwordKey(saved)).value_or(""), "Pw-only-in-the-store");
  for (const QString &name : QDir(folder()).entryList(QDir::Files | QDir::Hidden)) {
    QFile f(folder() + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Pw-only-in-the-store")) << name.toStdString();
  }

  // Opened again, the fields show what was saved; the password stays unseen.
  SyncForm again(folder(), secrets);
  EXPECT_EQ(control<QLineEdit>(again, "SyncUrl")->text(), saved.url);
  EXPECT_TRUE(control<QLineEdit>(again, "SyncPassword")->text().isEmpty());
  EXPECT_TRUE(control<QRadioButton>(again, "SyncCommon")->isChecked());
  // An address that would carry the password in clear is not saved.
  fill(again, "http://dav.example.org/book/", "alice", "x");
  QTest::mouseClick(control<QPushButton>(again, "SyncSave"), Qt::LeftButton);
  EXPECT_NE(again.result(), QDialog::Accepted);
  EXPECT_EQ(loadSyncSettings(folder()).url, saved.url);
}

TEST_F(SyncWindow, WithoutASecretStoreTestAndSaveSayWhatToInstall) {
  const QString book = QStringLiteral("https://dav.example.org/me/book");
  saveSyncSettings(folder(), {book, "alice", false, {}});
  secrets.failure = platform::noSecretStoreText();
  // The password left blank: Test asks the store, which is not there, and
  // says so rather than that the password is wrong.
  SyncForm form(folder(), secrets);
  form.show();
  fill(form, book, "alice", "");
  QTest::mouseClick(control<QPushButton>(form, "SyncTest"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form.statusText().isEmpty() && !form.statusText().startsWith("Testing"), 30000);
  EXPECT_EQ(form.statusText().toStdString(), platform::noSecretStoreText().toStdString());
  screenshot(form, "no_secret_store");

  fill(form, book, "alice", "secret");
  QTest::mouseClick(control<QPushButton>(form, "SyncSave"), Qt::LeftButton);
  EXPECT_EQ(form.statusText().toStdString(), platform::noSecretStoreText().toStdString());
  EXPECT_NE(form.result(), QDialog::Accepted);
}

TEST_F(SyncWindow, TabReachesEveryControlAndTheButtonsTakeEnterAndSpace) {
  SyncForm form(folder(), secrets);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::setActiveWindow(&form);
  QWidget *first = control<QWidget>(form, "SyncUrl");
  first->setFocus();
  QStringList reached;
  for (int i = 0; i < 20; ++i) {
    QWidget *now = QApplication::focusWidget();
    if (!now) break;
    reached << now->objectName();
    QTest::keyClick(now, Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  // The two sets are one stop, the chosen one, moved between with the arrows.
  EXPECT_EQ(reached.mid(0, 4), (QStringList{"SyncUrl", "SyncUser", "SyncPassword", "SyncPrivate"}))
      << reached.join('|').toStdString();
  for (const char *button : {"SyncSave", "SyncCancel", "SyncTest"})
    EXPECT_TRUE(reached.contains(button)) << button << " in " << reached.join('|').toStdString();
  control<QWidget>(form, "SyncPrivate")->setFocus();
  QTest::keyClick(control<QWidget>(form, "SyncPrivate"), Qt::Key_Right);
  EXPECT_TRUE(control<QRadioButton>(form, "SyncCommon")->isChecked());

  fill(form, "http://dav.example.org/book/", "alice", "secret");
  auto *testButton = control<QPushButton>(form, "SyncTest");
  testButton->setFocus();
  QTest::keyClick(testButton, Qt::Key_Return);
  EXPECT_TRUE(form.statusText().startsWith("Use https")) << form.statusText().toStdString();
  EXPECT_TRUE(form.isVisible()) << "Enter on Test tests and does not save";

  auto *cancel = control<QPushButton>(form, "SyncCancel");
  cancel->setFocus();
  QTest::keyClick(cancel, Qt::Key_Space);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace

namespace {

TEST(SyncMenuItem, ComesRightBeforeCallsWhichStaysLast) {
  TrayIcon tray(TrayIcon::Handlers{});
  addExchangeItems(
      tray.menu(), nullptr, [] { return QString(); }, [] {});
  int chosen = 0;
  addSyncItem(tray.menu(), [&chosen] { ++chosen; });
  QStringList texts;
  for (QAction *a : tray.menu()->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(texts.last(), "Calls…") << texts.join('|').toStdString();
  EXPECT_EQ(texts[texts.size() - 2], "Sync…") << texts.join('|').toStdString();
  EXPECT_EQ(texts.mid(0, 3), (QStringList{"Show", "Close", "Cancel"})) << texts.join('|').toStdString();
  tray.menu()->findChild<QAction *>("mnuSync")->trigger();
  EXPECT_EQ(chosen, 1);
}

} // namespace
