#pragma once
// The day's snapshot of a data set, taken ahead of the first write on a
// thread of its own: copying thousands of notes files takes a second or
// two, and the window answers meanwhile. A write that comes while it is
// taken waits for it (the data set's lock), so the snapshot is still of the
// files before that write.

#include <QString>

#include <atomic>
#include <thread>

namespace recovery {

class DailySnapshotInBackground {
public:
  DailySnapshotInBackground() = default;
  // The program's end does not wait for the whole snapshot: it is given up
  // between two files and left for the next start, with nothing of it kept.
  ~DailySnapshotInBackground();
  DailySnapshotInBackground(const DailySnapshotInBackground &) = delete;
  DailySnapshotInBackground &operator=(const DailySnapshotInBackground &) = delete;

  // Takes today's snapshot of `dataFolder` unless it is taken already (see
  // takeDailySnapshotNow); a failure is told as the daily snapshots tell it.
  void start(const QString &dataFolder);
  // Until the snapshot started last is done.
  void wait();
  bool busy() const { return busy_; }

private:
  std::atomic<bool> stop_{false}, busy_{false};
  std::thread thread_;
};

} // namespace recovery
