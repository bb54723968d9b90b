#pragma once
// The "Recently deleted…" window: what the data set in use keeps of deleted,
// cleared and changed contacts, newest first, with a search box; "Restore"
// puts the chosen contact back, "Restore all of this action" every contact
// of its step, and the window says where each one went. A second tab lists
// the daily snapshots, each of which can be put back whole.

#include "recovery/kept_rows.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTabWidget;
class SnapshotsPage;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class RecentlyDeletedForm : public QWidget {
  Q_OBJECT
public:
  // `dataFolder` gives the data set in use; `restored` runs after contacts
  // went back, for the main window to show them.
  RecentlyDeletedForm(std::function<QString()> dataFolder, std::function<void()> restored, QWidget *parent = nullptr);

  // Reads what is kept again (another copy may have deleted or restored).
  void reload();
  void restoreChosen();
  void restoreChosenAction();

  QTreeWidget *list() const { return list_; }
  QLineEdit *searchText() const { return search_; }
  QLabel *result() const { return result_; }
  QTabWidget *tabs() const { return tabs_; }
  SnapshotsPage *snapshots() const { return snapshots_; }

protected:
  void showEvent(QShowEvent *event) override;
  // Coming back to the window reads the list again: another user of the
  // common data set may have deleted or restored meanwhile.
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void showRows();
  void restore(const QString &id, const std::vector<int> &numbers);
  const recovery::KeptRow *chosenRow() const;

  std::function<QString()> dataFolder_;
  std::function<void()> restored_;
  std::vector<recovery::KeptRow> rows_;
  QLineEdit *search_ = nullptr;
  QTreeWidget *list_ = nullptr;
  QPushButton *restoreButton_ = nullptr;
  QPushButton *restoreActionButton_ = nullptr;
  QLabel *result_ = nullptr;
  QTabWidget *tabs_ = nullptr;
  SnapshotsPage *snapshots_ = nullptr;
};

class QMenu;

// Puts "Recently deleted…" into the tray menu, just before its last item.
void addRecentlyDeletedItem(QMenu *menu, std::function<void()> open);
