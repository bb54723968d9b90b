#pragma once
// Tells when another writer (a second copy of the program, a sync pass, an
// import from the command line, a restore) may have changed the files a
// window shows: the data folder and the files named, watched through the
// kernel's file notification. Nothing runs while nothing changes; a burst of
// writes is told once, after a short settling time.

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

class DataSetWatch : public QObject {
  Q_OBJECT
public:
  explicit DataSetWatch(int settleMs = 300, QObject *parent = nullptr);

  // Watches `folder` and those of `files` that exist (a file made later is
  // seen through the folder). Watching the same again costs nothing.
  void follow(const QString &folder, const QStringList &files);

signals:
  // Something under the folder changed and has settled.
  void changed();

private:
  void noticed();

  QFileSystemWatcher *watcher_ = nullptr;
  QTimer *settle_ = nullptr;
  QString folder_;
  QStringList files_;
};
