// The columns follow what other writers save: a second copy of the program
// on the same data set, a sync pass, an import from the command line, a
// restore. The window reloads only what changed, and keeps the pointer, the
// highlight and the details of the slot under it. In the middle of a drag or
// while a modal window is open nothing is reloaded: what is shown stays as
// it is, and every step checks the disk before it writes.

#include "mainwindow/main_window.h"

#include "platform/files/data_set_watch.h"
#include "store/group_files.h"
#include "store/save_failure.h"
#include "ui/caption_clock.h"
#include "ui/label_drag.h"
#include "ui/modal_registry.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace {
// While a drag or a modal window holds the reload back, it is tried again
// this often; nothing runs once it is done.
constexpr int kHeldBackRetryMs = 500;
// How long a file event may take to settle, and how often a shown window's
// files on a network mount are stamped for other machines' writes.
constexpr int kSettleMs = 300;
constexpr int kStampEveryMs = 2000;
} // namespace

void MainWindow::connectDataSetWatch() {
  dataSetWatch_ = new DataSetWatch(kSettleMs, kStampEveryMs, this);
  connect(dataSetWatch_, &DataSetWatch::changed, this, &MainWindow::reloadChangedColumns);
  watchRetry_ = new QTimer(this);
  watchRetry_->setSingleShot(true);
  watchRetry_->setInterval(kHeldBackRetryMs);
  connect(watchRetry_, &QTimer::timeout, this, &MainWindow::reloadChangedColumns);
}

void MainWindow::followDataSet() {
  if (!dataSetWatch_) return;
  const QString folder = session_.currentDataFolder;
  QStringList files{groupNamesPath(folder)};
  for (int c = 0; c < 3; ++c) files << groupFilePath(folder, session_.columnGroups[c]);
  dataSetWatch_->follow(folder, files);
}

bool MainWindow::reloadHeldBack() const {
  return modals_.isOpen() || QApplication::activeModalWidget() || labeldrag::active() || QWidget::mouseGrabber() ||
         QGuiApplication::mouseButtons() != Qt::NoButton;
}

void MainWindow::tellUnreadableShownFile(const DataFileError &failure) {
  if (unreadableTold_.contains(failure.path)) return;
  unreadableTold_.insert(failure.path);
  auto *box = new QMessageBox(QMessageBox::Warning, ProgramTitle,
                              saveFailureReason(failure) + QStringLiteral("\n\n") +
                                  QCoreApplication::translate("EditWatch", "The columns keep what they showed; nothing "
                                                                           "saved was changed."),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("UnreadableShownFileBox"));
  box->setTextFormat(Qt::PlainText); // a path is outside text, never markup
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false); // another writer's file never holds this user's window
  box->show();
}

void MainWindow::reloadChangedColumns() {
  if (reloadHeldBack()) {
    watchRetry_->start();
    return;
  }
  followDataSet(); // the groups shown may have changed since
  std::array<ColumnView, 3> disk;
  try {
    // Read only: a file missing shows blank and is made when next loaded.
    disk = readColumns(session_.currentDataFolder, session_.columnGroups, nullptr, ColumnFill::Later);
  } catch (const DataFileError &e) {
    tellUnreadableShownFile(e);
    return;
  }
  const HighlightState highlighted = pointing_.highlighted();
  const SlotRef hovered = pointing_.hovered();
  bool hoveredChanged = false;
  for (int c = 0; c < 3; ++c) {
    if (disk[c].header != shownHeader(c + 1)) showHeader(c + 1, disk[c].header);
    for (int i = 0; i < kSlotsPerGroup; ++i) {
      const SlotView &s = disk[c].rows[i];
      const bool isHighlighted = highlighted.list == c + 1 && highlighted.index == i;
      SlotLabel *slot = slots_[c][i];
      const SlotView shown{slot->text(), slot->tag(), isHighlighted ? highlighted.saved : slot->background()};
      if (shown == s) continue;
      if (isHighlighted) pointing_.highlight(SlotRef{std::int16_t(c + 1), std::int16_t(i)}, s.colour);
      slot->setText(s.caption);
      slot->setTag(s.details);
      slot->setBackground(s.colour);
      if (isHighlighted) slot->setHighlighted(true);
      if (hovered.list == c + 1 && hovered.index == i) hoveredChanged = true;
    }
  }
  // The details of the slot under the pointer show what it now holds.
  if (hoveredChanged) showDetails(slots_[hovered.list - 1][hovered.index]);
}
