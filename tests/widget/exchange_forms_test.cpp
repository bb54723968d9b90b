// The windows of importing: the CSV column check and the report, driven
// through their controls.

#include "exchange/csv_columns_form.h"
#include "exchange/exchange_dialogs.h"
#include "exchange/import_report_window.h"
#include "store/group_files.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Seven columns with CRLF line ends; Bob's row leaves mobile, fax and notes empty.
const QByteArray kOutlookCsv = "First Name,Last Name,Business Phone,Mobile Phone,Business Fax,E-mail Address,Notes\r\n"
                               "Ann,Archer,555 0100,555 0199,555 0111,ann@example.org,Met at the fair\r\n"
                               "Bob,Baker,555 0200,,,bob@example.org,\r\n";

TEST(CsvColumnsFormTest, OffersTheColumnsFoundAndTheUsersChoiceWins) {
  const CsvFile file = readCsv(kOutlookCsv);
  CsvColumnsForm form(file);
  form.show();
  auto *ok = form.findChild<QPushButton *>("OKBtn");
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->isEnabled());
  // Roles are guessed from the headers: the business fax column is ignored, and OK starts enabled.
  EXPECT_EQ(form.roles(), (std::vector<CsvRole>{CsvRole::FirstName, CsvRole::LastName, CsvRole::Phone, CsvRole::Mobile,
                                                CsvRole::Ignore, CsvRole::Email, CsvRole::Notes}));
  // Saves a picture of the form into the build's screenshot folder.
  form.grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/csv_columns.png"));

  auto *phone = form.findChild<QComboBox *>("Role_2");
  // Entries are selected by item data, int(CsvRole::Ignore), and roles() follows the combo at
  // once.
  phone->setCurrentIndex(phone->findData(int(CsvRole::Ignore)));
  EXPECT_EQ(form.roles()[2], CsvRole::Ignore);
  // Without any column of names nothing can be imported.
  for (const char *name : {"Role_0", "Role_1"}) {
    auto *box = form.findChild<QComboBox *>(name);
    box->setCurrentIndex(box->findData(int(CsvRole::Ignore)));
  }
  // With both name columns ignored, OK is disabled.
  EXPECT_FALSE(ok->isEnabled());
}

TEST(ImportReportWindow, ShowsWhatWasImportedSkippedAndChanged) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  QFile vcf(dir.filePath("in.vcf"));
  ASSERT_TRUE(vcf.open(QIODevice::WriteOnly));
  vcf.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Łukasz Wałęsa\r\nTEL:1\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:2\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Łukasz Wałęsa\r\nTEL:1\r\nEND:VCARD\r\n");
  vcf.close();
  // The report is the first window that comes up; the import itself runs
  // events too, so the window is waited for.
  QString summary;
  QStringList details;
  QTimer poll;
  // Every 10 ms the timer looks for the report as the active modal window. It then reads the
  // summary and the detail lines, saves a picture, and accepts the window so the import call can
  // return.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *window = qobject_cast<ImportReportWindow *>(QApplication::activeModalWidget());
    if (!window) return;
    poll.stop();
    summary = window->findChild<QLabel *>("ImportSummary")->text();
    auto *list = window->findChild<QListWidget *>("ImportDetails");
    for (int i = 0; i < list->count(); ++i) details << list->item(i)->text();
    window->grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/import_report.png"));
    window->accept();
  });
  poll.start(10);
  bool shown = false;
  // Group index 4 shows in the summary as group 5.
  importContactsInteractively(nullptr, folder, vcf.fileName(), 4, [&shown] { shown = true; });
  EXPECT_TRUE(shown);
  EXPECT_EQ(summary, QStringLiteral("1 contact imported into group 5; not kept: 1 duplicate, 1 broken card."));
  EXPECT_EQ(details, (QStringList{"Imported: 1", "Skipped as duplicates: 1", "Skipped as broken: 1 (line 6)",
                                  "Changed to fit: 1", "  Lukasz Walesa: name: characters replaced"}));
  // The stored name has its letters replaced by plain ones, as the detail line reports.
  EXPECT_EQ(readContact(folder, 4, 0).main.name.trimmed(), QStringLiteral("Lukasz Walesa"));
}

// However many lines the details have, the window fits the screen, its
// buttons on it, and copying gives the summary and the lines.
TEST(ImportReportWindow, FitsTheScreenWithThousandsOfLinesAndCopiesThem) {
  QStringList lines;
  // 2997 detail lines, enough to be taller than a screen if the window simply grew to fit them.
  for (int i = 0; i < 2997; ++i) lines << QStringLiteral("Contact %1: not kept: photo").arg(i);
  ImportReportWindow window(QStringLiteral("2,997 contacts imported into group 2."), lines);
  window.show();
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_LE(window.frameGeometry().height(), screen.height());
  EXPECT_LE(window.frameGeometry().width(), screen.width());
  auto *ok = window.findChild<QPushButton *>("OKBtn");
  ASSERT_TRUE(ok);
  // The OK button's bottom-right corner must lie inside the window, so the button stays reachable.
  EXPECT_TRUE(window.rect().contains(ok->mapTo(&window, ok->rect().bottomRight())));
  // With nothing selected, copying gives the summary plus every line, joined by newlines: 1 + 2997
  // = 2998 pieces.
  window.copyDetails();
  const QStringList copied = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(copied.size(), 2998);
  EXPECT_EQ(copied.front(), QStringLiteral("2,997 contacts imported into group 2."));
  EXPECT_EQ(copied.back(), QStringLiteral("Contact 2996: not kept: photo"));
  auto *list = window.findChild<QListWidget *>("ImportDetails");
  // With item 5 selected, only the summary and that line are copied.
  list->item(5)->setSelected(true);
  window.copyDetails();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("2,997 contacts imported into group 2.\nContact 5: not kept: photo"));
}

} // namespace

#include "exchange/header_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

TEST(HeaderFileDropTest, TakesOneFileOfContactsAndNothingElse) {
  QLabel header;
  QString got;
  // Owned by the label through its parent; got records the path handed to the callback.
  new HeaderFileDrop(&header, [&got](const QString &path) { got = path; });
  EXPECT_TRUE(header.acceptDrops());
  struct Case {
    QList<QUrl> urls;
    QString taken;
  } cases[] = {
      {{QUrl::fromLocalFile("/home/u/Contacts.VCF")}, "/home/u/Contacts.VCF"},
      {{QUrl::fromLocalFile("/home/u/list.csv")}, "/home/u/list.csv"},
      {{QUrl::fromLocalFile("/home/u/photo.jpg")}, ""},
      {{QUrl("https://example.org/a.vcf")}, ""},
      {{QUrl::fromLocalFile("/a.vcf"), QUrl::fromLocalFile("/b.vcf")}, ""},
  };
  for (const Case &c : cases) {
    got.clear();
    QMimeData data;
    data.setUrls(c.urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&header, &enter);
    // A drag is accepted only where a path is expected. The extension check is case-insensitive
    // (.VCF is taken); other file types, web URLs and two files are refused.
    EXPECT_EQ(enter.isAccepted(), !c.taken.isEmpty()) << c.taken.toStdString();
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&header, &drop);
    // Lets any deferred handling of the drop run before got is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(got, c.taken);
  }
}

} // namespace
