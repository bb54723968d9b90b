#pragma once
// What the three columns show, read from the data set. Missing files are
// created and filled with blank records on the way.

#include "store/data_file.h"
#include "store/records.h"
#include "store/session.h"

#include <QString>

#include <array>
#include <optional>

struct HeaderView {
  QString caption;
  Colour colour = kWhite;
  bool bold = false;
  bool italic = false;
  bool operator==(const HeaderView &) const = default;
};

struct SlotView {
  QString caption; // the name, trailing spaces removed; empty for an empty slot
  QString details; // number, a character 0, email (trailing spaces removed)
  Colour colour = kWhite;
  bool operator==(const SlotView &) const = default;
};

struct ColumnView {
  HeaderView header;
  std::array<SlotView, kSlotsPerGroup> rows;
};

HeaderView headerViewOf(const GroupNameRecord &record);
SlotView slotViewOf(const ContactRecord &record);
// The same from a stored record of ContactRecord::kSize bytes, decoding
// only the main entry, which is all a slot shows.
SlotView slotViewOf(const char *storedRecord);

// When missing or empty files are made whole: as they are read, or later
// (the start, whose window need not wait for the disk), with nothing created
// or written meanwhile.
enum class ColumnFill { Now, Later };

// Reads the three columns' header records and group files from `folder`.
// A file that cannot be filled (a full disk) is shown blank and left empty;
// the first such failure is given in `fillFailure`. With ColumnFill::Later a
// missing or empty file is shown blank and `toFill` is set.
std::array<ColumnView, 3> readColumns(const QString &folder, const ColumnGroups &groups,
                                      std::optional<DataFileError> *fillFailure = nullptr,
                                      ColumnFill fill = ColumnFill::Now, bool *toFill = nullptr);

// Makes the shown groups' missing or empty files whole with blank records,
// as readColumns does on the way; the first failure comes back.
std::optional<DataFileError> fillColumnFiles(const QString &folder, const ColumnGroups &groups);
