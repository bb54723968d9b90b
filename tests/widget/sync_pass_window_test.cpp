// The Sync window over the program's own passes, each run by a copy of the
// real program as a child, against Radicale holding 2,000 cards: it says
// which set follows which server, counts the cards as a pass goes and ends
// with the result in words; Stop half-way leaves every contact whole and
// "Sync now" finishes the work; the set kept in step is the one on the
// screen. Screenshots of the progress and the result in English, German
// and French.

#include "support/sync_rig.h"

#include "platform/desktop/secret_store.h"
#include "store/ansi_text.h"
#include "store/data_file.h"
#include "store/folders.h"
#include "store/group_files.h"
#include "sync/child_sync_pass.h"
#include "sync/sync_form.h"
#include "sync/sync_scheduler.h"
#include "sync/sync_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace synctest;

namespace {

constexpr int kCards = 2000;

// The book filled the quick way: the cards written straight into the
// server's folder, as another client's uploads would have left them.
void fillBook(const CardDavServer &server) {
  for (int n = 0; n < kCards; ++n) {
    QFile card(server.bookFolder() + QStringLiteral("card-%1.vcf").arg(n));
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-%1\r\nFN:Card %1\r\nN:%1;Card;;;\r\n"
                              "TEL:555 %1\r\nEND:VCARD\r\n")
                   .arg(n)
                   .toUtf8());
  }
  server.curl("PROPFIND", {}, {}, {"Depth: 1"}, QStringLiteral("alice:secret"), 300000);
}

// Every filled slot's name in the data set in `folder`.
std::multiset<QString> names(const QString &folder) {
  std::multiset<QString> all;
  for (int g = 0; g < kGroupCount; ++g) {
    const auto file = readDataFileIfPresent(groupFilePath(folder, g));
    if (!file) continue;
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const QString name =
          shownContactName(ContactRecord::decode(file->mid(qsizetype(s) * ContactRecord::kSize, ContactRecord::kSize)));
      if (!name.isEmpty()) all.insert(ansi::trimRight(name));
    }
  }
  return all;
}

// Waits on `done` while the window's events go on; QTRY_* would end the test
// without a failure.
bool waitFor(const std::function<bool()> &done, int ms) {
  QElapsedTimer since;
  since.start();
  while (!done() && since.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
}

class SyncPassWindow : public ::testing::TestWithParam<const char *> {
protected:
  CardDavServer server;
  Copy a;
  SecretService secrets{a.home()};
  QByteArray savedHome = qgetenv("HOME");
  QTranslator language;

  void SetUp() override {
    // The children inherit the program's surroundings: here the copy's home.
    qputenv("HOME", a.home().toLocal8Bit());
    if (*GetParam()) {
      const QString qm = QStringLiteral(TELVARIN_BINARY_DIR "/translations/telvarin_%1.qm").arg(GetParam());
      ASSERT_TRUE(language.load(qm)) << qPrintable(qm);
      QCoreApplication::installTranslator(&language);
      QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    } else {
      QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    fillBook(server);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&language);
    QLocale::setDefault(QLocale::c());
    qputenv("HOME", savedHome);
  }
  bool english() const { return !*GetParam(); }
  void screenshot(SyncForm &form, const char *what) {
    form.grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/sync_pass_%1_%2.png")
                         .arg(QLatin1String(what), english() ? QStringLiteral("en") : QLatin1String(GetParam())));
  }
};

TEST_P(SyncPassWindow, APassCountsItsCardsEndsInWordsAndAStopHalfWayLeavesTheSetWhole) {
  // Run from its own folder with nothing saved, the program shows the common set.
  const Folders folders = resolveFolders(a.programFolder());
  const auto store = platform::desktopSecretStore();
  SyncScheduler sync(folders, std::make_unique<ChildSyncPass>(a.programFolder() + "telvarin"));
  sync.start();
  SyncForm form(folders.privateData, *store, nullptr, true, &sync);
  QObject::connect(&form, &SyncForm::saved, &sync, &SyncScheduler::passNow);
  form.resize(form.sizeHint());
  form.show();
  auto *keeps = form.findChild<QLabel *>(QStringLiteral("SyncKeeps"));
  ASSERT_NE(keeps, nullptr);
  if (english()) {
    EXPECT_EQ(keeps->text(), "Not set up: no contacts are kept in step with a server.");
  }
  EXPECT_TRUE(form.findChild<QRadioButton *>(QStringLiteral("SyncCommon"))->isChecked());
  form.findChild<QLineEdit *>(QStringLiteral("SyncUrl"))->setText(server.bookUrl());
  form.findChild<QLineEdit *>(QStringLiteral("SyncUser"))->setText(QStringLiteral("alice"));
  form.findChild<QLineEdit *>(QStringLiteral("SyncPassword"))->setText(QStringLiteral("secret"));
  QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("SyncSave")), Qt::LeftButton);
  ASSERT_TRUE(form.isVisible()) << "Save closed the window: the pass would go unseen";
  ASSERT_TRUE(loadSyncSettings(folders.privateData).configured()) << form.statusText().toStdString();
  if (english()) {
    EXPECT_EQ(keeps->text(), "Keeps Common contacts in step with " + server.bookUrl());
    EXPECT_TRUE(syncTip(sync.status()).startsWith("Keeps Common contacts in step with 127.0.0.1\n"))
        << syncTip(sync.status()).toStdString();
  }

  // The count of cards shows while they come.
  ASSERT_TRUE(waitFor([&] { return sync.status().progress && sync.status().progress->done > 0; }, 60000));
  const SyncProgress seen = *sync.status().progress;
  EXPECT_EQ(seen.stage, SyncProgress::Stage::Receiving);
  EXPECT_EQ(seen.total, kCards);
  EXPECT_EQ(form.passText(), syncProgressText(*sync.status().progress));
  if (english()) {
    EXPECT_TRUE(form.passText().startsWith("Receiving cards: ")) << form.passText().toStdString();
  }
  EXPECT_TRUE(form.passText().contains(QLocale().toString(kCards))) << form.passText().toStdString();
  screenshot(form, "progress");

  if (english()) {
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("SyncStop")), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !sync.busy(); }, 30000));
    EXPECT_FALSE(sync.status().failed) << sync.status().failure.toStdString();
    EXPECT_TRUE(sync.status().stopped);
    EXPECT_TRUE(form.passText().startsWith("Stopped at ")) << form.passText().toStdString();
    EXPECT_TRUE(form.passText().contains("; the next pass does the rest. Nothing arrived"))
        << form.passText().toStdString();
    // Whole: no contact twice, none but the server's, nothing in the private set.
    const std::multiset<QString> stopped = names(folders.common);
    EXPECT_LT(stopped.size(), std::size_t(kCards));
    EXPECT_EQ(std::set<QString>(stopped.begin(), stopped.end()).size(), stopped.size()) << "a contact twice";
    for (const QString &name : stopped) EXPECT_TRUE(name.startsWith("Card ")) << name.toStdString();
    EXPECT_TRUE(names(folders.privateData).empty());
    screenshot(form, "stopped");
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("SyncNow")), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return sync.busy(); }, 10000));
  }
  ASSERT_TRUE(waitFor([&] { return !sync.busy(); }, 240000));
  EXPECT_FALSE(sync.status().failed) << sync.status().failure.toStdString();
  std::multiset<QString> expected;
  for (int n = 0; n < kCards; ++n) expected.insert(QStringLiteral("Card %1").arg(n));
  EXPECT_EQ(names(folders.common), expected);
  EXPECT_TRUE(names(folders.privateData).empty()) << "the set kept in step is not the one on the screen";
  if (english()) {
    const QString when = QLocale().toString(sync.status().lastPass.time(), QLocale::ShortFormat);
    EXPECT_EQ(form.passText(), "Synced at " + when + ": 2,000 contacts arrived, nothing went up, nothing deleted.");
    EXPECT_EQ(syncTip(sync.status()), "Keeps Common contacts in step with 127.0.0.1\n" + form.passText());
  }
  screenshot(form, "result");
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanFrench, SyncPassWindow, ::testing::Values("", "de", "fr"),
                         [](const auto &info) { return std::string(*info.param ? info.param : "en"); });

} // namespace
