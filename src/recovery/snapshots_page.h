#pragma once
// The "Snapshots" tab of the recently deleted window: the data set's daily
// snapshots, newest first, by day, contacts and size; "Restore…" puts the
// chosen one back in place of the data set's files after asking, as
// --restore-snapshot does (the files of now are kept as one more snapshot).

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class SnapshotsPage : public QWidget {
  Q_OBJECT
public:
  // `dataFolder` gives the data set in use; `restored` runs after a restore
  // changed its files, for the main window to show them.
  SnapshotsPage(std::function<QString()> dataFolder, std::function<void()> restored, QWidget *parent = nullptr);

  void reload();
  // Asks, then restores the chosen snapshot.
  void restoreChosen();

  QTreeWidget *list() const { return list_; }
  QLabel *result() const { return result_; }

private:
  std::function<QString()> dataFolder_;
  std::function<void()> restored_;
  QTreeWidget *list_ = nullptr;
  QPushButton *restoreButton_ = nullptr;
  QLabel *result_ = nullptr;
};
