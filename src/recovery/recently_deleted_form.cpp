/*
 * Builds the recovery window: one tab with a search box, a list, two restore buttons and a result
 * label, and a second tab with the snapshots page. reload reads the kept steps through the
 * data-folder callback into rows_. showRows then rebuilds the list from rows_, filtered by the
 * search text. Showing the window, activating it and switching tabs all call reload. Each list
 * item stores its step id and contact number, and chosenRow maps the current item back into rows_.
 * Both buttons, a double click and Enter end in restore, which reports in the result label, runs
 * the restored callback and reloads.
 */
#include "recovery/recently_deleted_form.h"
#include "ui/window_frame.h"

#include "recovery/keeping.h"
#include "recovery/restoring.h"
#include "recovery/snapshots_page.h"
#include "store/data_file.h"
#include "store/save_failure.h"
#include "ui/accessible.h"
#include "ui/caption_clock.h"
#include "ui/escape_closes.h"
#include "ui/program_icon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column indices in header order. The Time column also carries each item's id and number roles.
enum Column { Time, Group, Name, Number, Why };
// A row names its kept contact by its step and number, which stay the same
// when the list is read again.
constexpr int kIdRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

} // namespace

RecentlyDeletedForm::RecentlyDeletedForm(std::function<QString()> dataFolder, std::function<void()> restored,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window), dataFolder_(std::move(dataFolder)), restored_(std::move(restored)) {
  setObjectName(QStringLiteral("RecentlyDeleted"));
  setWindowTitle(QCoreApplication::translate("RecentlyDeletedForm", "%1 - Recently deleted").arg(ProgramTitle));
  closeOnEscape(this);
  setWindowIcon(programIcon());

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("KeptSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("RecentlyDeletedForm", "Search names, numbers and groups"));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, &RecentlyDeletedForm::showRows);
  accessible::describe(search_, QCoreApplication::translate("RecentlyDeletedForm", "Search"),
                       search_->placeholderText());

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("KeptList"));
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({QCoreApplication::translate("RecentlyDeletedForm", "Time"),
                          QCoreApplication::translate("RecentlyDeletedForm", "Group"),
                          QCoreApplication::translate("RecentlyDeletedForm", "Name"),
                          QCoreApplication::translate("RecentlyDeletedForm", "Number"),
                          QCoreApplication::translate("RecentlyDeletedForm", "How")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The name takes what room is left and is cut with "…": every column
  // stays inside the list at any size.
  list_->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
  list_->header()->setStretchLastSection(false);
  // A double click, like Enter through the event filter, restores only the chosen contact, not its
  // whole step.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &RecentlyDeletedForm::restoreChosen);
  list_->installEventFilter(this);
  accessible::describe(list_, QCoreApplication::translate("RecentlyDeletedForm", "Recently deleted contacts"));
  accessible::nameScrollBars(list_, list_->accessibleName());

  restoreButton_ = new QPushButton(QCoreApplication::translate("RecentlyDeletedForm", "Restore"), this);
  restoreButton_->setObjectName(QStringLiteral("RestoreBtn"));
  restoreActionButton_ =
      new QPushButton(QCoreApplication::translate("RecentlyDeletedForm", "Restore all of this action"), this);
  restoreActionButton_->setObjectName(QStringLiteral("RestoreActionBtn"));
  // Outside a dialog a button takes Enter only when told to.
  restoreButton_->setAutoDefault(true);
  restoreActionButton_->setAutoDefault(true);
  connect(restoreButton_, &QPushButton::clicked, this, &RecentlyDeletedForm::restoreChosen);
  connect(restoreActionButton_, &QPushButton::clicked, this, &RecentlyDeletedForm::restoreChosenAction);
  // The buttons follow the current item. chosenRow also checks that the item still maps to a row
  // of rows_.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
    const bool chosen = chosenRow() != nullptr;
    restoreButton_->setEnabled(chosen);
    restoreActionButton_->setEnabled(chosen);
  });

  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("RestoreResult"));
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText); // names are the user's text, never markup

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(restoreButton_);
  buttons->addWidget(restoreActionButton_);
  buttons->addStretch();
  auto *kept = new QWidget(this);
  kept->setObjectName(QStringLiteral("KeptPage"));
  auto *layout = new QVBoxLayout(kept);
  layout->addWidget(search_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  layout->addWidget(result_);

  // The snapshots page is handed the same data-folder and restored callbacks as this window.
  snapshots_ = new SnapshotsPage(dataFolder_, restored_, this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("RecoveryTabs"));
  accessible::describe(tabs_, QCoreApplication::translate("RecentlyDeletedForm", "Deleted contacts and snapshots"));
  tabs_->addTab(kept, QCoreApplication::translate("RecentlyDeletedForm", "Deleted contacts"));
  tabs_->addTab(snapshots_, QCoreApplication::translate("RecentlyDeletedForm", "Snapshots"));
  // Switching tabs reloads, and reload also reads the snapshots when their tab has become current.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { reload(); });
  auto *whole = new QVBoxLayout(this);
  whole->addWidget(tabs_);
  // Placed by the program in the middle of the screen: a window manager
  // may put it under the pointer at the panel, its bottom off a small screen.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The window is at most 720 by 420, capped at 90% of the available width and 70% of the height.
  // A 1024x600 area gives 720 by 420; a 640x480 area gives 576 by 336.
  resize(std::min(720, screen.width() * 9 / 10), std::min(420, screen.height() * 7 / 10));
  windowframe::centreOnScreen(*this);
}

void RecentlyDeletedForm::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Reads again on each show, so a reopened window lists what is kept now rather than what was
  // read last time.
  reload();
}

void RecentlyDeletedForm::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  // Only gaining activation reads again; losing it does not.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) reload();
}

bool RecentlyDeletedForm::eventFilter(QObject *watched, QEvent *event) {
  // Enter on a row puts it back, as a double click does.
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      restoreChosen();
      // The key is consumed so it does not also reach the list or a default button.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RecentlyDeletedForm::reload() {
  // rows_ is replaced whole. List items keep only an id and a number, so chosenRow still finds
  // their rows in the new list.
  rows_ = recovery::keptRows(recovery::listKept(dataFolder_()));
  showRows();
  // The snapshots are read whole to be counted: only while their tab is shown.
  if (tabs_->currentWidget() == snapshots_) snapshots_->reload();
}

void RecentlyDeletedForm::showRows() {
  // The row chosen before stays chosen when it is still there.
  const QTreeWidgetItem *current = list_->currentItem();
  // Read before clear deletes the items. With no current item, the empty id and -1 stand for no
  // earlier choice.
  const QString chosenId = current ? current->data(Time, kIdRole).toString() : QString();
  const int chosenNumber = current ? current->data(Time, kNumberRole).toInt() : -1;
  list_->clear();
  for (const recovery::KeptRow &row : rows_) {
    // Rows keep the order of rows_, filtered again by the current search on every rebuild.
    if (!recovery::rowMatches(row, search_->text())) continue;
    auto *item = new QTreeWidgetItem(list_, {row.time, row.group, row.name, row.phone, row.why});
    item->setData(Time, kIdRole, row.id);
    item->setData(Time, kNumberRole, row.number);
    if (row.id == chosenId && row.number == chosenNumber) list_->setCurrentItem(item);
  }
  // If the earlier choice is filtered out or gone, the first shown row becomes current, so the
  // buttons work whenever anything is listed.
  if (!list_->currentItem() && list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  // Checked again after the rebuild. With nothing listed, both buttons end disabled.
  restoreButton_->setEnabled(chosenRow() != nullptr);
  restoreActionButton_->setEnabled(chosenRow() != nullptr);
}

const recovery::KeptRow *RecentlyDeletedForm::chosenRow() const {
  const QTreeWidgetItem *item = list_->currentItem();
  if (!item) return nullptr;
  const QString id = item->data(Time, kIdRole).toString();
  const int number = item->data(Time, kNumberRole).toInt();
  // Matching is by step id and number, not by item position. The returned pointer points into
  // rows_ and is valid only until the next reload replaces it.
  for (const recovery::KeptRow &row : rows_)
    if (row.id == id && row.number == number) return &row;
  return nullptr;
}

void RecentlyDeletedForm::restoreChosen() {
  // A one-element list asks restoreKept for just this contact.
  if (const recovery::KeptRow *row = chosenRow()) restore(row->id, {row->number});
}

void RecentlyDeletedForm::restoreChosenAction() {
  // An empty list asks restoreKept for every contact of the chosen row's step.
  if (const recovery::KeptRow *row = chosenRow()) restore(row->id, {});
}

void RecentlyDeletedForm::restore(const QString &id, const std::vector<int> &numbers) {
  const QString folder = dataFolder_();
  try {
    const std::vector<recovery::RestoredContact> restored = recovery::restoreKept(folder, id, numbers);
    result_->setText(recovery::restoredText(folder, restored));
  } catch (const DataFileError &e) {
    result_->setText(saveFailureMessage(
        e, QCoreApplication::translate("RecentlyDeletedForm", "What was not put back is still listed here.")));
  }
  // Runs after a failure too, since some contacts may have gone back before it.
  if (restored_) restored_();
  // The reload drops restored contacts from the list, while the result label keeps its text.
  reload();
}

void addRecentlyDeletedItem(QMenu *menu, std::function<void()> open) {
  auto *item = new QAction(QCoreApplication::translate("RecentlyDeletedForm", "Recently deleted…"), menu);
  item->setObjectName(QStringLiteral("mnuRecentlyDeleted"));
  // Just before the last entry ("Calls…"), which stays the last.
  const QList<QAction *> items = menu->actions();
  // With an empty menu, before is null and insertAction appends the item.
  QAction *before = items.isEmpty() ? nullptr : items.last();
  menu->insertAction(before, item);
  // The menu is the connection's context object, so the connection ends when the menu is
  // destroyed.
  QObject::connect(item, &QAction::triggered, menu, std::move(open));
}
