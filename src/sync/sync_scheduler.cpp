#include "sync/sync_scheduler.h"

#include "sync/sync_result_text.h"
#include "sync/sync_run.h"
#include "sync/sync_settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>

#include <utility>

QString syncTipLine(const SyncStatus &status) {
  if (!status.lastPass.isValid()) return {};
  const QString when = QLocale().toString(status.lastPass.time(), QLocale::ShortFormat);
  if (status.failed)
    return QCoreApplication::translate("SyncScheduler", "Sync failed at %1: %2").arg(when, status.failure);
  if (status.stopped)
    return QCoreApplication::translate("SyncScheduler", "Stopped at %1; the next pass does the rest. %2")
        .arg(when, status.result);
  return QCoreApplication::translate("SyncScheduler", "Synced at %1: %2").arg(when, status.result);
}

QString syncPassLine(const SyncStatus &status) {
  if (status.running)
    return status.progress ? syncProgressText(*status.progress)
                           : QCoreApplication::translate("SyncScheduler", "Syncing…");
  return syncTipLine(status);
}

QString syncTip(const SyncStatus &status) {
  QStringList lines;
  if (!status.keeps.isEmpty()) lines << status.keeps;
  if (const QString pass = syncPassLine(status); !pass.isEmpty()) lines << pass;
  return lines.join(QLatin1Char('\n'));
}

SyncScheduler::SyncScheduler(Folders folders, std::unique_ptr<SyncPassLauncher> passes, QObject *parent)
    : QObject(parent), folders_(std::move(folders)), passes_(std::move(passes)) {
  period_.setInterval(kPeriodMs);
  connect(&period_, &QTimer::timeout, this, &SyncScheduler::passNow);
  firstPass_.setSingleShot(true);
  firstPass_.setInterval(kStartDelayMs);
  connect(&firstPass_, &QTimer::timeout, this, &SyncScheduler::passNow);
  afterSave_.setSingleShot(true);
  afterSave_.setInterval(kAfterSaveDelayMs);
  connect(&afterSave_, &QTimer::timeout, this, [this] {
    if (fingerprint() != lastFingerprint_) passNow();
  });
}

SyncScheduler::~SyncScheduler() = default;

void SyncScheduler::start() {
  // Sync.conf is replaced whole, by this copy's form or by --sync-setup in
  // another process: either way its folder changes.
  settingsWatcher_ = new QFileSystemWatcher(this);
  settingsWatcher_->addPath(folders_.privateData);
  connect(settingsWatcher_, &QFileSystemWatcher::directoryChanged, this, &SyncScheduler::settingsFolderChanged);
  readKeeps();
  if (loadSyncSettings(folders_.privateData).configured()) {
    follow();
    firstPass_.start();
  }
}

// The folder also holds Dial.ini and the call log, which change far more
// often than the sync settings: only the settings' coming and going counts.
void SyncScheduler::settingsFolderChanged() {
  readKeeps();
  const bool present = QFileInfo::exists(syncSettingsPath(folders_.privateData));
  if (present == following()) return;
  if (!present) {
    stopFollowing();
    return;
  }
  if (loadSyncSettings(folders_.privateData).configured()) {
    follow();
    firstPass_.start();
  }
}

void SyncScheduler::readKeeps() {
  const SyncSettings settings = loadSyncSettings(folders_.privateData);
  const QString keeps = settings.configured() ? keptInStepText(settings, false) : QString();
  const QString whole = keptInStepText(settings, true);
  if (keeps == status_.keeps && whole == status_.keepsWhole) return;
  status_.keeps = keeps;
  status_.keepsWhole = whole;
  emit statusUpdated(status_);
}

void SyncScheduler::follow() {
  if (!period_.isActive()) period_.start();
}

void SyncScheduler::stopFollowing() {
  period_.stop();
  firstPass_.stop();
  afterSave_.stop();
  delete watcher_; // the data set's saves call for no pass now
  watcher_ = nullptr;
  watchedFolder_.clear();
}

void SyncScheduler::passRemovingWhatTheBookLost() {
  allowMassDeleteNext_ = true;
  passNow();
}

void SyncScheduler::stopPass() {
  // Stopped means until the next pass at the usual time, or one asked for.
  again_ = false;
  firstPass_.stop();
  afterSave_.stop();
  if (passing_) passes_->stop();
}

void SyncScheduler::passNow() {
  if (passing_) {
    again_ = true;
    return;
  }
  const SyncSettings settings = loadSyncSettings(folders_.privateData);
  if (!settings.configured()) {
    stopFollowing();
    return;
  }
  if (addressBookUrlProblem(settings.url)) return;
  follow();
  readKeeps();
  passing_ = true;
  watchDataSet(syncedDataFolder(folders_, settings));
  status_.running = true;
  status_.progress.reset();
  emit statusUpdated(status_);
  passes_->start(
      std::exchange(allowMassDeleteNext_, false), [this](const SyncRun &run) { finish(run.report, run.refusal); },
      [this](const SyncProgress &progress) {
        status_.progress = progress;
        emit statusUpdated(status_);
      });
}

void SyncScheduler::finish(const SyncReport &report, const QString &refusal) {
  passing_ = false;
  lastFingerprint_ = fingerprint();
  status_.running = false;
  status_.progress.reset();
  status_.lastPass = QDateTime::currentDateTime();
  status_.result = syncResultText(report);
  // A pass the user stopped did not fail: its result says it was stopped.
  const bool stopped = report.failure && report.failure->kind == SyncError::Kind::Stopped;
  status_.stopped = stopped && refusal.isEmpty();
  const QString failure = !refusal.isEmpty() ? refusal : report.failure && !stopped ? report.failure->text : QString();
  status_.failed = !failure.isEmpty();
  status_.failure = failure;
  if (report.downloaded > 0 || report.deletedHere > 0 || !report.keptBoth.isEmpty()) emit dataSetChanged();
  if (!report.keptBoth.isEmpty() || !report.shownCut.isEmpty() || !report.noRoom.isEmpty())
    emit notice(syncReportText(report));
  // The passes keep holding the removals back; the user is asked once.
  if (report.massDeleteHeld > 0 && report.massDeleteHeld != massDeleteAsked_)
    emit massDeleteHeld(report.massDeleteHeld, report.contactsHere);
  if (refusal.isEmpty() && !report.failure) massDeleteAsked_ = report.massDeleteHeld;
  // A failure is told once; the passes after it retry quietly until one works.
  if (status_.failed && !failureTold_)
    emit notice(QCoreApplication::translate("SyncScheduler", "The address book could not be synced: %1").arg(failure));
  failureTold_ = status_.failed;
  emit statusChanged(status_);
  emit statusUpdated(status_);
  if (again_) {
    again_ = false;
    QTimer::singleShot(0, this, &SyncScheduler::passNow);
  }
}

void SyncScheduler::watchDataSet(const QString &folder) {
  if (folder == watchedFolder_) return;
  delete watcher_;
  watcher_ = new QFileSystemWatcher(this);
  watchedFolder_ = folder;
  watcher_->addPath(folder);
  // Records are written in place: the group files are watched one by one.
  for (const QString &name : QDir(folder).entryList({QStringLiteral("Group*.dat")}, QDir::Files))
    watcher_->addPath(folder + name);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SyncScheduler::dataSetTouched);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &SyncScheduler::dataSetTouched);
}

void SyncScheduler::dataSetTouched() {
  // A group file made since is watched from now on.
  for (const QString &name : QDir(watchedFolder_).entryList({QStringLiteral("Group*.dat")}, QDir::Files))
    if (!watcher_->files().contains(watchedFolder_ + name)) watcher_->addPath(watchedFolder_ + name);
  afterSave_.start();
}

// The names, sizes and times of the contacts' files (group files, notes,
// group names): what a save of a contact changes. The sync's own state,
// the settings and the call log are left out, so that they never call for
// a pass.
QByteArray SyncScheduler::fingerprint() const {
  if (watchedFolder_.isEmpty()) return {};
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QFileInfo &file :
       QDir(watchedFolder_).entryInfoList({QStringLiteral("Group*")}, QDir::Files, QDir::Name)) {
    hash.addData(file.fileName().toUtf8());
    hash.addData(QByteArray::number(file.size()) + ':' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) +
                 '\n');
  }
  return hash.result();
}
