// The office directory's settings window against slapd: Test says plainly
// what is wrong, shows a certificate no authority vouches for by its
// fingerprint, and trusts it when asked; Save keeps what was trusted.

#include "directory/directory_form.h"
#include "directory/ldap_directory_connection.h"
#include "support/directory_rig.h"
#include "ui/fingerprint_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace directorytest;

namespace {

// One slapd serves every test in the process. It is started on the first call and kept as a
// function-local static.
SlapdServer &slapd() {
  static SlapdServer server(1000);
  return server;
}

// home, folder and form are built in that order, so the form gets a folder that already exists.
class DirectoryFormTest : public ::testing::Test {
protected:
  QTemporaryDir home;
  QString folder = home.path() + "/";
  DirectoryForm form{folder, [] { return newLdapDirectoryConnection(); }, nullptr};

  // The form is shown so that isVisibleTo reports what the user would see.
  void SetUp() override { form.show(); } // what is hidden and shown is as the user sees it

  void fill(const QString &server, const QString &base, const QString &bind = {}, const QString &password = {}) {
    field("DirectoryServer")->setText(server);
    field("DirectoryBase")->setText(base);
    field("DirectoryBindName")->setText(bind);
    field("DirectoryPassword")->setText(password);
  }
  QLineEdit *field(const char *name) { return form.findChild<QLineEdit *>(name); }
  QPushButton *button(const char *name) { return form.findChild<QPushButton *>(name); }
  QString status() { return form.findChild<QLabel *>("DirectoryStatus")->text(); }

  // Presses Test and waits for its answer.
  QString tested(const char *which = "DirectoryTestBtn") {
    // Events are pumped in steps of up to 50 ms while the status still shows the waiting text, for
    // at most 20 s. On a timeout the waiting text is returned, and the contains checks then fail.
    button(which)->click();
    QElapsedTimer waited;
    waited.start();
    while (status() == "Asking the directory…" && !waited.hasExpired(20000))
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return status();
  }
};

} // namespace

TEST_F(DirectoryFormTest, TestSaysPlainlyWhatIsWrong) {
  // Listening on port 0 gets a free port, and closing it leaves a port where nothing answers.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const QString nobody = QStringLiteral("ldap://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  struct Case {
    QString server, base, bind, password, says;
  } cases[] = {
      {nobody, kBase, {}, {}, "No directory server answers at " + nobody},
      {slapd().ldapUrl(), "ou=Nobody,dc=example,dc=org", {}, {}, "ou=Nobody,dc=example,dc=org is not in the directory"},
      {slapd().ldapUrl(), kBase, {}, {}, "The directory answers"},
      {slapd().ldapUrl(), kBase, kReader, "x", "A password is sent only over an encrypted connection"},
      {"ldap.example.org", kBase, {}, {}, "is not a directory server"},
  };
  // Each status must contain its phrase. None of these cases offers the trust button.
  for (const Case &c : cases) {
    fill(c.server, c.base, c.bind, c.password);
    EXPECT_TRUE(tested().contains(c.says)) << status().toStdString();
    EXPECT_FALSE(button("DirectoryTrustBtn")->isVisibleTo(&form));
  }
}

TEST_F(DirectoryFormTest, AnUntrustedCertificateIsShownTrustedAndSavedThenTheBindIsTold) {
  fill(slapd().ldapsUrl(), kBase);
  const QString refused = tested();
  // A refused ldaps test names the untrusted certificate and shows its SHA-256 fingerprint.
  EXPECT_TRUE(refused.contains("The server's certificate is not trusted")) << refused.toStdString();
  EXPECT_TRUE(refused.contains(shownFingerprint(slapd().certificateSha256()))) << refused.toStdString();
  ASSERT_TRUE(button("DirectoryTrustBtn")->isVisibleTo(&form));
  // The trust button trusts the certificate and tests again, which now succeeds.
  EXPECT_TRUE(tested("DirectoryTrustBtn").contains("The directory answers")) << status().toStdString();

  // Over the now-trusted encrypted connection, a wrong password is reported as a refused bind and
  // the right one is accepted.
  fill(slapd().ldapsUrl(), kBase, kReader, "wrong");
  EXPECT_TRUE(tested().contains("refused the bind name or the password")) << status().toStdString();
  fill(slapd().ldapsUrl(), kBase, kReader, kReaderPassword);
  EXPECT_TRUE(tested().contains("The directory answers")) << status().toStdString();

  fill(slapd().ldapsUrl(), kBase); // anonymous: nothing for the secret store
  button("DirectorySaveBtn")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted) << status().toStdString();
  QFile saved(folder + "Directory.conf");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The saved Directory.conf keeps the trusted certificate's SHA-256 after "certificate=".
  EXPECT_TRUE(saved.readAll().contains("certificate=" + slapd().certificateSha256()));
}
