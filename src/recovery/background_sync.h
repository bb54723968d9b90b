#pragma once
// Forcing what was just written to the disk without making the user wait:
// a drop on the Trash must stay as quick as it always was, and what it
// keeps is whole after a kill without this; only what lasts through a
// power cut waits on it, a few milliseconds later.

#include <QStringList>

namespace recovery {

// Forces the files and folders at `paths` to the disk on a worker thread,
// in their order. Paths that are gone by then are passed over.
void syncInBackground(const QStringList &paths);

} // namespace recovery
