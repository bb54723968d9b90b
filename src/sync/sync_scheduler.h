#pragma once
// When the running program syncs: a few seconds after it starts, every five
// minutes, and a few seconds after the data set was saved (by this copy or
// any other). Without sync settings nothing runs and nothing is read but the
// private folder's changes, told by the file system: the passes begin when
// the settings appear and end when they are removed. A pass runs outside
// the program's thread (in a child process of its own: child_sync_pass.h),
// so it never holds up a window, a dial or the activation key; it writes
// the data set under its lock, as every other save is written.

#include "store/folders.h"
#include "sync/sync_pass.h"
#include "sync/sync_pass_launcher.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class QFileSystemWatcher;

struct SyncStatus {
  QString keeps;      // which set is kept in step with which server (keptInStepText)
  QString keepsWhole; // the same with the server's whole address
  bool running = false;
  std::optional<SyncProgress> progress; // how far the pass under way has come
  QDateTime lastPass;                   // when the last pass ended; invalid before the first
  bool failed = false;
  bool stopped = false; // the user stopped the last pass
  QString failure;      // why the last pass failed
  QString result;       // what the last pass did, in words
};

// The tray tip's line for the last pass: when it ran, whether it failed,
// what it did.
QString syncTipLine(const SyncStatus &status);
// What the pass under way or the last one did, as the Sync window says it.
QString syncPassLine(const SyncStatus &status);
// The tray tip's lines for the sync: which set with which server, and the
// pass under way or the last one.
QString syncTip(const SyncStatus &status);

class SyncScheduler : public QObject {
  Q_OBJECT
public:
  SyncScheduler(Folders folders, std::unique_ptr<SyncPassLauncher> passes, QObject *parent = nullptr);
  ~SyncScheduler() override;

  // Begins the passes; without settings nothing happens until they are saved.
  void start();
  // True while the passes are set up: the settings were there at the last look.
  bool following() const { return period_.isActive(); }
  // A pass as soon as the one running (if any) is done.
  void passNow();
  // The same, removing what the address book no longer holds even when it
  // is more than half of the data set: the user's answer to massDeleteHeld.
  void passRemovingWhatTheBookLost();
  // Asks the pass under way to stop: what it finished is kept, and the next
  // pass (at the usual time, or passNow) does the rest.
  void stopPass();
  bool busy() const { return passing_; }
  SyncStatus status() const { return status_; }

  static constexpr int kStartDelayMs = 5000;
  static constexpr int kPeriodMs = 5 * 60 * 1000;
  static constexpr int kAfterSaveDelayMs = 3000;

signals:
  void statusChanged(const SyncStatus &status); // a pass ended
  // Anything status() says changed: a pass began, went on or ended, or the
  // settings changed which set follows which server.
  void statusUpdated(const SyncStatus &status);
  // A pass wrote into the data set: the columns should be read again.
  void dataSetChanged();
  // Something the user must be told once: both versions kept, cards shown
  // cut, a failure after passes that worked.
  void notice(const QString &text);
  // A pass left `removals` of the data set's `contacts` in place because the
  // address book lost more than half of them: the user is asked, once for
  // each such loss.
  void massDeleteHeld(int removals, int contacts);

private:
  void readKeeps();
  void settingsFolderChanged();
  void follow();
  void stopFollowing();
  void watchDataSet(const QString &folder);
  void dataSetTouched();
  void finish(const SyncReport &report, const QString &refusal);
  QByteArray fingerprint() const;

  Folders folders_;
  std::unique_ptr<SyncPassLauncher> passes_;
  // Children, so that whoever looks can see whether a timer runs.
  QTimer period_{this}, afterSave_{this}, firstPass_{this};
  QFileSystemWatcher *settingsWatcher_ = nullptr;
  QFileSystemWatcher *watcher_ = nullptr;
  QString watchedFolder_;
  QByteArray lastFingerprint_;
  bool passing_ = false;
  bool again_ = false;
  SyncStatus status_;
  bool failureTold_ = false;
  bool allowMassDeleteNext_ = false;
  int massDeleteAsked_ = 0; // the removals held that the user was asked about
};
