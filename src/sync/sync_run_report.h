#pragma once
// A pass's outcome as a pass run in a child process hands it to the running
// program: one JSON object on the child's standard output, its last line.
// The lines before it tell how far the pass has come.

#include "sync/sync_run.h"

#include <QByteArray>

#include <optional>

QByteArray encodeSyncRun(const SyncRun &run);

// Nothing when `json` is no report (a child that ended half-way, or a
// program of another version).
std::optional<SyncRun> decodeSyncRun(const QByteArray &json);

// One line of progress, without its line end.
QByteArray encodeSyncProgress(const SyncProgress &progress);
// Nothing when `line` tells no progress (the report, or anything else).
std::optional<SyncProgress> decodeSyncProgress(const QByteArray &line);
