#pragma once
// What a pass did, in words: "2,000 contacts arrived, 3 changed here went
// up, nothing deleted."

#include "sync/sync_pass.h"

#include <QString>

// Of a pass that ended early, what it did until then.
QString syncResultText(const SyncReport &report);
