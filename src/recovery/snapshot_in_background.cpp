/*
 * Runs takeDailySnapshotNow on one worker thread at a time, tracking busy_. The destructor asks
 * the worker to stop and then joins it.
 */
#include "recovery/snapshot_in_background.h"

#include "recovery/snapshots.h"

namespace recovery {

DailySnapshotInBackground::~DailySnapshotInBackground() {
  // Set before the join, so the snapshot gives up between files instead of finishing.
  stop_ = true;
  wait();
}

void DailySnapshotInBackground::start(const QString &dataFolder) {
  // Joins the previous thread first, since assigning to a joinable std::thread terminates the
  // program.
  wait();
  busy_ = true;
  thread_ = std::thread([this, dataFolder] {
    takeDailySnapshotNow(dataFolder, &stop_);
    busy_ = false;
  });
}

void DailySnapshotInBackground::wait() {
  if (thread_.joinable()) thread_.join();
}

} // namespace recovery
