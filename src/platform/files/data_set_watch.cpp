#include "platform/files/data_set_watch.h"

#include "platform/files/folder_file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

DataSetWatch::DataSetWatch(int settleMs, int stampEveryMs, QObject *parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)),
      stampTimer_(new QTimer(this)) {
  settle_->setSingleShot(true);
  settle_->setInterval(settleMs);
  connect(settle_, &QTimer::timeout, this, [this] {
    // A file replaced by a rename is a new file: watch it again.
    follow(folder_, files_);
    emit changed();
  });
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DataSetWatch::noticed);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DataSetWatch::noticed);
  stampTimer_->setInterval(stampEveryMs);
  connect(stampTimer_, &QTimer::timeout, this, &DataSetWatch::compareStamps);
}

void DataSetWatch::noticed() {
  // The first change of a burst starts the wait; later ones do not stretch
  // it, so a long pass of another copy still shows as it goes.
  if (!settle_->isActive()) settle_->start();
}

void DataSetWatch::follow(const QString &folder, const QStringList &files) {
  QStringList wanted;
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) wanted << QDir::cleanPath(folder);
  for (const QString &file : files)
    if (QFileInfo(file).isFile()) wanted << QDir::cleanPath(file);
  QStringList watched = watcher_->directories() + watcher_->files();
  QStringList gone;
  for (const QString &path : watched)
    if (!wanted.contains(path)) gone << path;
  if (!gone.isEmpty()) watcher_->removePaths(gone);
  QStringList added;
  for (const QString &path : wanted)
    if (!watched.contains(path)) added << path;
  if (!added.isEmpty()) watcher_->addPaths(added);
  if (folder != folder_) missesOtherMachines_ = !folder.isEmpty() && !folderFileSystem(folder).hearsOtherMachines;
  folder_ = folder;
  files_ = files;

  // A file stamped before keeps its stamp, so that a change no stamp has
  // seen yet is still told; a file newly shown is stamped as it is now.
  QHash<QString, FileStamp> kept;
  if (missesOtherMachines_)
    for (const QString &file : files) kept.insert(file, stamps_.contains(file) ? stamps_.value(file) : stampOf(file));
  stamps_ = kept;
  updateStampTimer();
}

void DataSetWatch::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // What another machine wrote while the window was away shows as it comes up.
  if (shown_ && missesOtherMachines_) compareStamps();
  updateStampTimer();
}

void DataSetWatch::updateStampTimer() {
  const bool wanted = shown_ && missesOtherMachines_;
  if (wanted && !stampTimer_->isActive()) stampTimer_->start();
  if (!wanted && stampTimer_->isActive()) stampTimer_->stop();
}

void DataSetWatch::compareStamps() {
  bool differs = false;
  for (auto it = stamps_.begin(); it != stamps_.end(); ++it) {
    const FileStamp now = stampOf(it.key());
    if (now == it.value()) continue;
    it.value() = now;
    differs = true;
  }
  if (differs) noticed();
}
