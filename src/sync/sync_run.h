#pragma once
// One pass as the program runs it: the settings, the password from the
// secret store, the client, the pass. Used by the command line and by the
// passes the running program makes in a thread of its own.

#include "platform/desktop/secret_store.h"
#include "store/folders.h"
#include "sync/sync_pass.h"
#include "sync/sync_settings.h"

#include <QString>

// The folder of the data set `settings` follow.
QString syncedDataFolder(const Folders &folders, const SyncSettings &settings);

struct SyncRun {
  SyncReport report;
  QString refusal; // why no pass was made (not set up, no password, a file failed)
};

// `allowMassDelete`, `watch`: see SyncPass.
SyncRun runConfiguredSync(const Folders &folders, platform::SecretStore &secrets, bool allowMassDelete = false,
                          const PassWatch &watch = {});

// The pass alone, once the password is known; runs in any thread.
SyncRun runSyncWith(const Folders &folders, const SyncSettings &settings, const QString &password,
                    bool allowMassDelete = false, const PassWatch &watch = {});
