#pragma once
// What the contact editor saves when another writer (a second copy of the
// program, a global change, an import, a sync pass) changed the contact on
// disk while the editor was open: the user's own changes laid over the disk
// as it is now, field by field. Where both changed the same field to
// different values there is nothing to choose between, and the editor saves
// its version beside the other instead.

#include "store/records.h"

#include <optional>

// `loaded` is what the editor read when it opened (or last saved), `mine`
// what it would write, `onDisk` the record now. Nothing when a field was
// changed both by the user and on disk, to different values.
std::optional<ContactRecord> mergeContact(const ContactRecord &loaded, const ContactRecord &mine,
                                          const ContactRecord &onDisk);
