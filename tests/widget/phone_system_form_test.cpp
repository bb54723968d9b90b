// The Phone System window against a real phone system (kamailio with a
// baresip desk phone): Save tests what it keeps and keeps it either way,
// staying open to say plainly what is wrong; a bare extension is the
// account's phone system's; the ring time is the window's to set, within
// its range. Each state is kept as a screenshot, in English, German and
// French.

#include "support/fake_secret_store.h"
#include "support/phone_rig.h"

#include "phone/phone_settings.h"
#include "phone/phone_system_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using phonetest::Phone;
using phonetest::PhoneSystem;

namespace {

class PhoneSystemWindow : public ::testing::Test {
protected:
  QTemporaryDir data;
  FakeSecretStore secrets;
  PhoneSystem system;
  QString folder() const { return data.path() + "/"; }

  template <typename T> static T *control(PhoneSystemForm &form, const char *name) {
    T *c = form.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void fill(PhoneSystemForm &form, const QString &phone, const QString &password) {
    control<QLineEdit>(form, "PhoneAccount")->setText(system.address("200"));
    control<QLineEdit>(form, "PhonePhone")->setText(phone);
    control<QLineEdit>(form, "PhonePassword")->setText(password);
  }
  static void save(PhoneSystemForm &form) {
    QTest::mouseClick(control<QPushButton>(form, "PhoneSaveBtn"), Qt::LeftButton);
  }
  static void screenshot(PhoneSystemForm &form, const QString &name) {
    form.grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/phone_system_form_%1.png").arg(name));
  }
};

TEST_F(PhoneSystemWindow, SaveKeepsAnUnregisteredPhoneAndSaysSo) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  PhoneSystemForm form(folder(), nullptr, &secrets);
  form.show();
  fill(form, QStringLiteral("206"), QStringLiteral("pw200"));
  save(form);
  EXPECT_TRUE(form.isVisible()) << "closed as if all were well";
  EXPECT_TRUE(form.statusText().startsWith("Saved, but the test found: Your phone (206) is not registered"))
      << form.statusText().toStdString();
  screenshot(form, QStringLiteral("not_registered"));
  EXPECT_EQ(loadPhoneSettings(folder()).phone, system.address("206"));
  EXPECT_EQ(control<QLineEdit>(form, "PhonePhone")->text(), system.address("206"));
  EXPECT_EQ(secrets.passwords.at(phonePasswordKey(loadPhoneSettings(folder()))), QStringLiteral("pw200"));
  // Closing it now still tells Options that settings were saved.
  form.reject();
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(PhoneSystemWindow, SaveWithAllWellClosesWithTheRingTimeAutoAnswerAndConnectionKept) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  PhoneSystemForm form(folder(), nullptr, &secrets);
  form.show();
  auto *ring = control<QSpinBox>(form, "PhoneRingSeconds");
  EXPECT_EQ(ring->value(), 30);
  // Only what the window offers: ten seconds to two minutes.
  ring->setValue(5);
  EXPECT_EQ(ring->value(), kLeastRingSeconds);
  ring->setValue(500);
  EXPECT_EQ(ring->value(), kMostRingSeconds);
  ring->setValue(45);
  control<QCheckBox>(form, "PhoneAnswersByItself")->setChecked(true);
  auto *connectBy = control<QComboBox>(form, "PhoneConnectBy");
  EXPECT_EQ(connectBy->currentIndex(), 0); // Automatic
  connectBy->setCurrentIndex(2);
  fill(form, QStringLiteral("201"), QStringLiteral("pw200"));
  save(form);
  EXPECT_FALSE(form.isVisible()) << form.statusText().toStdString();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  const PhoneSettings kept = loadPhoneSettings(folder());
  EXPECT_EQ(kept.phone, system.address("201"));
  EXPECT_EQ(kept.ringSeconds, 45);
  EXPECT_TRUE(kept.answersByItself);
  EXPECT_EQ(kept.connectBy, PhoneConnectBy::ThirdParty);
}

TEST_F(PhoneSystemWindow, ASipsAddressOverUdpIsRefusedAndNothingKept) {
  PhoneSystemForm form(folder(), nullptr, &secrets);
  form.show();
  fill(form, QStringLiteral("sips:201@") + system.domain(), QStringLiteral("pw200"));
  save(form);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.statusText().contains("only TLS may carry")) << form.statusText().toStdString();
  EXPECT_FALSE(QFile::exists(folder() + "Phone.conf"));
  EXPECT_TRUE(secrets.passwords.empty());
  form.reject();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// The window's new words in each language, looked at in the screenshots.
TEST_F(PhoneSystemWindow, InEachLanguage) {
  Phone mine(system, "201", Phone::Answer::AtOnce);
  for (const char *language : {"en", "de", "fr"}) {
    QTranslator translator;
    if (QByteArray(language) != "en") {
      ASSERT_TRUE(translator.load(QStringLiteral(TELVARIN_BINARY_DIR "/translations/telvarin_%1.qm").arg(language)));
      QCoreApplication::installTranslator(&translator);
    }
    QFile::remove(folder() + "Phone.conf");
    PhoneSystemForm form(folder(), nullptr, &secrets);
    form.show();
    fill(form, QStringLiteral("206"), QStringLiteral("pw200"));
    save(form);
    EXPECT_TRUE(form.isVisible()) << language;
    screenshot(form, QString::fromLatin1(language));
    QCoreApplication::removeTranslator(&translator);
  }
}

} // namespace
