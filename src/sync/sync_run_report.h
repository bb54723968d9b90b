#pragma once
// A pass's outcome as a pass run in a child process hands it to the running
// program: one JSON object on the child's standard output.

#include "sync/sync_run.h"

#include <QByteArray>

#include <optional>

QByteArray encodeSyncRun(const SyncRun &run);

// Nothing when `json` is no report (a child that ended half-way, or a
// program of another version).
std::optional<SyncRun> decodeSyncRun(const QByteArray &json);
