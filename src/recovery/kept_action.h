#pragma once
// What is kept of one destructive step (a delete, a group clear, a global
// change): the contacts as they were just before it, each with its record,
// its notes, its group and slot, and the group's name record.
//
// Each step is kept in a folder of its own under the data set's "Deleted/":
//
//   Deleted/<id>/kept          the index: this file's encoding below
//   Deleted/<id>/<n>.notes     the notes of kept contact n, if it had any
//   Deleted/<id>/Group<g>.before
//                              group file g as a pass found it before it
//                              replaced the file whole; the records of the
//                              step's contacts of group g are read from it
//
// The index is written last, through the atomic replace, so a step whose
// index is missing was cut short and holds nothing; one whose index is there
// holds every contact it names, whole.
//
// A pass that replaces group files whole gives the step the file it
// replaces as a second name of the same file, taken before the new one is
// renamed over it: nobody writes into a file that has lost its name, so it
// holds the records as they were at no cost. Its size and checksum are in
// the index; a file that no longer matches them was written into since
// (through a descriptor opened before the pass), and the contacts read from
// it are passed over rather than shown as something they were not.
//
// A global change rewrites records and never notes: its step holds no notes,
// only the version of each contact's notes file (an undo needs to know
// whether the notes were changed since, and finds them in their place).

#include "store/file_version.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace recovery {

// Why contacts were kept; the numbers are stored.
enum class KeptWhy : std::int32_t {
  Trash = 1,         // dropped on the Trash
  EditorEmptied = 2, // the contact editor closed with the name taken away
  EntryCut = 3,      // an additional entry cut in the editor and never pasted
  GroupCleared = 4,  // a column header dropped on the Trash
  GlobalChange = 5,  // a number or address replaced everywhere
  EntryDeleted = 6,  // an additional entry dropped on the editor's Trash
  AddressBook = 7,   // removed or overwritten by a sync pass
};

struct KeptContact {
  int number = 0; // stable within its step, also after others are restored
  int group = 0;
  int slot = 0;
  QByteArray groupName;  // the group's GroupNameRecord, as stored
  QByteArray record;     // the ContactRecord as it was
  QByteArray left;       // the record the step left in the slot (blank for a delete)
  bool hasNotes = false; // its notes are kept in the step
  // For a step that left the notes in place: their file's version then (not
  // known when there was none).
  std::optional<FileVersion> notesLeft;
  // The record is read from the step's copy of its group file.
  bool recordInGroupFile = false;
};

// A group file kept whole in a step, as it was when the step was made.
struct KeptGroupFile {
  int group = 0;
  qint64 size = 0;
  quint32 checksum = 0; // CRC-32 of its bytes
};

// The checksum a kept group file is known by.
quint32 keptGroupFileChecksum(const QByteArray &bytes);

// The name of a kept group file in its step's folder.
QString keptGroupFileName(int group);

struct KeptAction {
  QString id; // the step's folder name under Deleted/
  KeptWhy why = KeptWhy::Trash;
  QDateTime when; // UTC
  QString user;   // who took the step
  std::vector<KeptContact> contacts;
  std::vector<KeptGroupFile> groupFiles;
};

// The bytes of a kept group file, when it is still as the index describes
// it; nothing otherwise.
using KeptGroupFileReader = std::function<std::optional<QByteArray>(const KeptGroupFile &)>;

// The index file's bytes, and back. Decoding bytes that are not a whole
// index gives nothing. The records kept in group files are read through
// `read`, each file once; a contact whose file cannot be read is passed over.
QByteArray encodeIndex(const KeptAction &action);
std::optional<KeptAction> decodeIndex(const QByteArray &bytes, const QString &id, const KeptGroupFileReader &read = {});

// Only the time and the number of contacts, from the first bytes.
struct IndexHead {
  QDateTime when;
  int count = 0;
};
std::optional<IndexHead> decodeIndexHead(const QByteArray &firstBytes);
constexpr int kIndexHeadSize = 64;

// The user's word for why a step was kept ("Trash", "Group cleared", ...).
QString whyText(KeptWhy why);

} // namespace recovery
