#pragma once
// The files that belong to the contact in a slot beside its record: its
// notes ("GroupN.S") and the card lines no field of the record holds, kept
// as they came ("GroupN.S.vcf"). Both carry the group's pattern, so what
// sweeps, renames or snapshots a group's files takes them along; every
// writer that puts a contact into a slot, copies it or takes it out goes
// through these calls, so that the two are always treated alike.
//
// Whoever puts a contact into a slot sets every side file of the slot (each
// written or removed) before it writes the record: a kill between leaves the
// slot's old record beside the new contact's files, never one contact's
// record beside another's files once the record is written.

#include "store/atomic_file.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

enum class SideFile { Notes, LeftOvers };
inline constexpr std::array<SideFile, 2> kSideFiles = {SideFile::Notes, SideFile::LeftOvers};

// The most a left-over card file is read to: cards with a photo or two, not
// a file another member planted to fill the memory.
inline constexpr qint64 kLargestLeftOvers = qint64(16) << 20;

QString leftOversFilePath(const QString &folder, int group, int slot);
QString sideFilePath(const QString &folder, int group, int slot, SideFile which);
// The name a kept contact's side file takes in a recovery step, after the
// contact's number there ("3.notes", "3.vcf").
QString keptSideFileName(int number, SideFile which);

struct SideFiles {
  std::optional<QByteArray> notes;     // nothing: the slot has no notes file
  std::optional<QByteArray> leftOvers; // nothing: the contact brought nothing more
  std::optional<QByteArray> &operator[](SideFile which) { return which == SideFile::Notes ? notes : leftOvers; }
  const std::optional<QByteArray> &operator[](SideFile which) const {
    return which == SideFile::Notes ? notes : leftOvers;
  }
  bool operator==(const SideFiles &) const = default;
};

// Reads the side files of a slot without following a link; a file that is
// not a regular one or is larger than its bound throws DataFileError.
SideFiles readSideFiles(const QString &folder, int group, int slot);
std::optional<QByteArray> readSideFile(const QString &folder, int group, int slot, SideFile which);

// Gives the slot exactly `files`: each present one replaced whole, each
// absent one removed (a link is removed itself). `beforeStep` runs before
// each step of each replace.
void writeSideFiles(const QString &folder, int group, int slot, const SideFiles &files,
                    const ReplaceStepHook &beforeStep = {});

// Removes every side file of the slot.
void deleteSideFiles(const QString &folder, int group, int slot);
