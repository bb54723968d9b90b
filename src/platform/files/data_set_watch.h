#pragma once
// Tells when another writer (a second copy of the program, a sync pass, an
// import from the command line, a restore, a program on another machine)
// may have changed the files a window shows: the data folder and the files
// named, watched through the kernel's file notification. Nothing runs while
// nothing changes; a burst of writes is told once, after a short settling
// time.
//
// On a network or FUSE mount the kernel hears only this machine's writes,
// so while the window is shown the files are also stamped (one stat each,
// nothing read) every two seconds, and once as the window comes up; hidden,
// nothing is stamped. On a local folder events alone do it and no timer
// runs.

#include "platform/files/file_stamp.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

class DataSetWatch : public QObject {
  Q_OBJECT
public:
  // `stampEveryMs` is how often a shown window's files on a network mount
  // are stamped.
  explicit DataSetWatch(int settleMs = 300, int stampEveryMs = 2000, QObject *parent = nullptr);

  // Watches `folder` and those of `files` that exist (a file made later is
  // seen through the folder). Watching the same again costs nothing.
  void follow(const QString &folder, const QStringList &files);

  // Whether the window that shows the files is up.
  void setShown(bool shown);

signals:
  // Something under the folder changed and has settled.
  void changed();

private:
  void noticed();
  void compareStamps();
  void updateStampTimer();

  QFileSystemWatcher *watcher_ = nullptr;
  QTimer *settle_ = nullptr;
  QTimer *stampTimer_ = nullptr;
  QString folder_;
  QStringList files_;
  bool missesOtherMachines_ = false;
  bool shown_ = false;
  QHash<QString, FileStamp> stamps_;
};
