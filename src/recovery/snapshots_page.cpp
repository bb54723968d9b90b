/*
 * Shows the data set's snapshots in a three-column list and restores the chosen one. reload()
 * rebuilds the rows from snapshotFacts() for the folder that dataFolder_ gives, and it keeps the
 * chosen row by its stored name. restoreChosen() is reached by the button or by a double-click. It
 * asks first, then calls restoreSnapshot() and shows its text or the failure in the result label.
 * Last it calls restored_ and reloads. The name behind each row is kept apart from its shown text,
 * so the restore gets the snapshot's own name.
 */
#include "recovery/snapshots_page.h"

#include "recovery/snapshot_facts.h"
#include "recovery/snapshots.h"
#include "store/data_file.h"
#include "store/save_failure.h"
#include "ui/accessible.h"
#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column indexes, in the order of the header labels.
enum Column { Day, Contacts, Size };
// Role that holds the snapshot's name on the Day cell; the shown text is localized and could not
// be given back to restoreSnapshot().
constexpr int kNameRole = Qt::UserRole;

// "13 December 2026", or with the time for a snapshot taken before a restore.
QString shownDay(const QString &name) {
  const QLocale locale;
  // A name with a time is a snapshot kept before a restore: "2026-12-13T093000" gives the long
  // date and the short time of 09:30. A plain day fails this format and falls through.
  const QDateTime at = QDateTime::fromString(name, QStringLiteral("yyyy-MM-ddTHHmmss"));
  if (at.isValid())
    return QCoreApplication::translate("SnapshotsPage", "%1, %2 (before a restore)")
        .arg(locale.toString(at.date(), QLocale::LongFormat), locale.toString(at.time(), QLocale::ShortFormat));
  const QDate day = QDate::fromString(name, QStringLiteral("yyyy-MM-dd"));
  // A name that matches neither format is shown as it stands.
  return day.isValid() ? locale.toString(day, QLocale::LongFormat) : name;
}

} // namespace

SnapshotsPage::SnapshotsPage(std::function<QString()> dataFolder, std::function<void()> restored, QWidget *parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), restored_(std::move(restored)) {
  setObjectName(QStringLiteral("SnapshotsPage"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("SnapshotList"));
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({QCoreApplication::translate("SnapshotsPage", "Day"),
                          QCoreApplication::translate("SnapshotsPage", "Contacts"),
                          QCoreApplication::translate("SnapshotsPage", "Size")});
  // Contacts and Size fit their text and Day takes the remaining width; if the last section still
  // stretched, Size would take that width instead.
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(Day, QHeaderView::Stretch);
  list_->header()->setStretchLastSection(false);
  accessible::describe(list_, QCoreApplication::translate("SnapshotsPage", "Daily snapshots"));
  accessible::nameScrollBars(list_, list_->accessibleName());
  // A double-click restores as the button does, through the same question.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &SnapshotsPage::restoreChosen);

  restoreButton_ = new QPushButton(QCoreApplication::translate("SnapshotsPage", "Restore…"), this);
  restoreButton_->setObjectName(QStringLiteral("RestoreSnapshotBtn"));
  restoreButton_->setAutoDefault(true); // outside a dialog a button takes Enter only when told to
  // Off until a row is current, since restoreChosen() needs one.
  restoreButton_->setEnabled(false);
  connect(restoreButton_, &QPushButton::clicked, this, &SnapshotsPage::restoreChosen);
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [this] { restoreButton_->setEnabled(list_->currentItem() != nullptr); });

  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("SnapshotResult"));
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText); // paths are outside text, never markup

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(restoreButton_);
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  layout->addWidget(result_);
}

void SnapshotsPage::reload() {
  // The current row's name is saved before clear() deletes the items, so the same snapshot stays
  // chosen after a reload.
  const QString chosen = list_->currentItem() ? list_->currentItem()->data(Day, kNameRole).toString() : QString();
  list_->clear();
  const QLocale locale;
  for (const recovery::SnapshotFacts &facts : recovery::snapshotFacts(dataFolder_())) {
    auto *item = new QTreeWidgetItem(list_);
    item->setText(Day, shownDay(facts.name));
    item->setData(Day, kNameRole, facts.name);
    item->setText(Contacts, locale.toString(facts.contacts));
    item->setTextAlignment(Contacts, Qt::AlignRight | Qt::AlignVCenter);
    // One decimal, in steps of 1024.
    item->setText(Size, locale.formattedDataSize(facts.bytes, 1, QLocale::DataSizeTraditionalFormat));
    item->setTextAlignment(Size, Qt::AlignRight | Qt::AlignVCenter);
    // When the chosen snapshot is no longer listed, no row is current, and the button is turned
    // off below.
    if (facts.name == chosen) list_->setCurrentItem(item);
  }
  restoreButton_->setEnabled(list_->currentItem() != nullptr);
}

void SnapshotsPage::restoreChosen() {
  const QTreeWidgetItem *item = list_->currentItem();
  if (!item) return;
  const QString name = item->data(Day, kNameRole).toString();
  QMessageBox ask(QMessageBox::Question, ProgramTitle,
                  QCoreApplication::translate("SnapshotsPage",
                                              "Put the contacts of %1 back in place of all the contacts of now?\n\n"
                                              "The contacts of now are kept as one more snapshot first.")
                      .arg(item->text(Day)),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setObjectName(QStringLiteral("RestoreSnapshotQuestion"));
  // No is the default, so Enter alone never replaces the data set.
  ask.setDefaultButton(QMessageBox::No);
  ask.setTextFormat(Qt::PlainText);
  if (ask.exec() != QMessageBox::Yes) return;
  try {
    // The time given names the snapshot that keeps the files of now.
    const recovery::SnapshotRestore done = recovery::restoreSnapshot(dataFolder_(), name, QDateTime::currentDateTime());
    result_->setText(done.text);
  } catch (const DataFileError &e) {
    result_->setText(saveFailureMessage(
        e, QCoreApplication::translate("SnapshotsPage", "The list shows the snapshots as they are now.")));
  }
  // Even a restore cut short may have changed files: the main window shows what is there.
  if (restored_) restored_();
  // Reloading also shows the snapshot of now that the restore kept.
  reload();
}
