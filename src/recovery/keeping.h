#pragma once
// Keeping contacts before a step deletes or rewrites them, so that they can
// be put back: the Trash, a group clear, a global change, the editor.
//
// The caller holds the data set's exclusive lock and calls keepContacts
// before it writes anything. A kill at any instant then leaves each contact
// whole in its slot or whole in Deleted/ (at worst in both), never in
// neither: the notes and the other side files are linked (or copied) into the step's
// folder first,
// the index naming them is written through the atomic replace after, and
// only then does the caller delete.

#include "recovery/kept_action.h"
#include "store/slot_files.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace recovery {

constexpr int kKeptDays = 30;
constexpr int kKeptContacts = 2000;

// "<data folder>Deleted/"
QString deletedFolder(const QString &dataFolder);

struct SlotToKeep {
  int group = 0;
  int slot = 0;
  // What the step will leave in the slot; nothing for a delete (a blank record).
  std::optional<QByteArray> left;
};

// Runs between the steps of a keep; tests kill a child process there.
using KeepSteps = std::function<void()>;

// Keeps the slots among `places` that hold a contact, as the disk holds them
// now, as one step of the data set, and remembers it as this run's latest
// step. The id of the step, or nothing when no slot held a contact.
// Failures throw DataFileError with nothing kept; the caller then does not
// delete. Older steps are let go of first, under the same lock, as far as
// the limit needs room for this one: Deleted/ never holds more than the
// limit and the step being written.
std::optional<QString> keepContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                                    const KeepSteps &between = {});
// The same for a caller that has just read the records in the slots under
// the lock: `held` has one for each of `places`, in their order.
std::optional<QString> keepContacts(const QString &dataFolder, KeptWhy why, const std::vector<SlotToKeep> &places,
                                    const std::vector<QByteArray> &held, const KeepSteps &between = {});

// A group file as a pass read it under the lock, about to be replaced whole.
struct GroupFileToKeep {
  int group = 0;
  QByteArray bytes;    // as read
  struct stat seen {}; // the open file's stamp when it was read
};

// The same for a pass that replaces the group files `files` whole once this
// returns, under the same lock: the records of `places` (all in those files)
// are kept as the files themselves, each given a second name in the step
// before the pass renames its new file over it (a copy where that cannot
// be: another file system, a file with a name elsewhere, a file changed
// since it was read). Unlike a keep for a delete, the step is on the disk
// when this returns, so that the pass may rename at once.
std::optional<QString> keepReplacedGroupFiles(const QString &dataFolder, KeptWhy why,
                                              const std::vector<SlotToKeep> &places,
                                              const std::vector<GroupFileToKeep> &files, const KeepSteps &between = {});

// Every whole kept step of the data set, newest first. Steps that cannot be
// read are passed over.
std::vector<KeptAction> listKept(const QString &dataFolder);
std::optional<KeptAction> readKept(const QString &dataFolder, const QString &id);

// The notes kept for contact `number` of step `id`.
QString keptNotesPath(const QString &dataFolder, const QString &id, int number);
// Their bytes, read without following a link on the way; nothing when the
// contact had none.
std::optional<QByteArray> readKeptNotes(const QString &dataFolder, const QString &id, int number);

// A kept side file of contact `number` of step `id`, read the same way.
// The left-over card lines a contact had are kept beside its notes; the
// index does not name them: a step without them has none.
std::optional<QByteArray> readKeptSideFile(const QString &dataFolder, const QString &id, int number, SideFile which);

// Writes the index of a step that some of its contacts have left, and lets
// go of the side files of one of them.
void rewriteKept(const QString &dataFolder, const KeptAction &action);
void removeKeptNotes(const QString &dataFolder, const QString &id, int number);

// Lets go of the steps kept before `now` − 30 days, then of the oldest
// steps while more than 2,000 contacts are kept; the step `spare` always
// stays whole. Steps cut short by a kill a day ago or more are cleared away
// too (a keep, which holds the lock, clears them at once).
void pruneKept(const QString &dataFolder, const QDateTime &now, const QString &spare = {});

// Removes a whole step (its index first, so that it is gone at once).
// Deleted/ and the steps in it are reached without following links (see
// data_subfolder.h): a link or another user's folder in their place throws
// DataFileError in a keep and is passed over in a list or a sweep.
void removeKept(const QString &dataFolder, const QString &id);

} // namespace recovery
