#include "platform/files/data_set_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

DataSetWatch::DataSetWatch(int settleMs, QObject *parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
  settle_->setSingleShot(true);
  settle_->setInterval(settleMs);
  connect(settle_, &QTimer::timeout, this, [this] {
    // A file replaced by a rename is a new file: watch it again.
    follow(folder_, files_);
    emit changed();
  });
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DataSetWatch::noticed);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DataSetWatch::noticed);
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
  folder_ = folder;
  files_ = files;
}
