#pragma once
// Where the running program's passes run. The program runs each pass in a
// short-lived copy of itself (child_sync_pass.h), so that the network, TLS,
// the secret store and a pass's state leave with it and the program waits
// light between passes.

#include "sync/sync_progress.h"
#include "sync/sync_run.h"

#include <functional>

class SyncPassLauncher {
public:
  using Done = std::function<void(const SyncRun &run)>;
  using Progress = std::function<void(const SyncProgress &progress)>;
  virtual ~SyncPassLauncher() = default;
  // One pass; `done` is called on the caller's thread when it ended, however
  // it ended, and `progress` (when given) on the way. The next start comes
  // only after that.
  virtual void start(bool allowMassDelete, Done done, Progress progress) = 0;
  // Asks the pass under way to stop soon, keeping what it finished; `done`
  // follows as always.
  virtual void stop() = 0;
};
