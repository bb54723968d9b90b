#pragma once
// Finding a contact by part of its name. Each Enter finds the next name that
// holds the typed text, walking the groups of columns 1, 2 and 3 and then
// every other group that has a file, which column 3 then shows. The walk
// only reads: it never creates a group file.

#include "mainwindow/field_search.h"

#include <QString>

#include <cstdint>
#include <functional>

struct SearchState {
  std::int16_t active = 0;       // the search panel is open
  std::int16_t phase = 1;        // 1-3: the group of that column; 4: the groups not shown
  std::int16_t nextSlot = 0;     // where the scan of the current group goes on
  std::int16_t nextGroup = 0;    // where phase 4 goes on
  std::int16_t skipEnter = 0;    // the next Enter is ignored once
  std::int16_t savedGroup = 0;   // column 3's own group, put back at the end
  std::int16_t pass = 0;         // for a text that is not a number or an address: 0 names, 1 notes
  std::int16_t column3Stale = 0; // column 3 was given its own group back but not refilled yet
};

// What the walk needs of the main window.
class SearchHost {
public:
  virtual ~SearchHost() = default;
  virtual int columnGroup(int column) const = 0; // column 1-3
  virtual void setColumn3Group(int group) = 0;
  // Refills the columns from the files (and clears the highlight).
  virtual void loadColumns() = 0;
  // Puts the pointer on slot `slot` of column `column`, so that it shows.
  virtual void showMatch(int column, int slot) = 0;
  // The end of a pass: the alert sound and the message, with the
  // housekeeping timer paused while it is up.
  virtual void announceEnd() = 0;
  // A group file the walk passed over because it could not be read (a link,
  // a FIFO or a folder under its name): `why` says what it is. Told each
  // time the walk passes it; the window says it once.
  virtual void announceSkipped(const QString &path, const QString &why) = 0;
  // Which field of the contact just shown holds the text.
  virtual void tellFoundField(const FieldFound &) {}
};

// A text that is empty once its leading and trailing spaces go is no search.
bool isBlankSearchText(const QString &text);

// The stored name, trailing spaces and all, lower-cased, holds the text
// (already lower-cased) anywhere.
bool nameMatches(const QString &storedName, const QString &loweredText);

// A stored byte as decoding and then lower-casing it gives it: the scan
// lower-cases names byte by byte instead of decoding them first.
QChar loweredStoredByte(unsigned char byte);

// The first slot from `fromSlot` on whose name matches in the group file of
// `group`, or -1; -1 too when the group has no file. The file is only read:
// never created, followed through a link or waited on. Anything but a
// regular file throws DataFileError.
int scanGroup(const QString &folder, int group, int fromSlot, const QString &loweredText);

// The panel opens: a new pass from column 1, slot 0.
void startSearch(SearchState &state, int column3Group);

// What a key released over the main window asks for.
// Skipped: the Enter the search lets pass once after its end; it belongs
// to no slot either.
enum class SearchKey { None, Help, Open, Cancel, findNext, Skipped };
SearchKey searchKeyUp(SearchState &state, int key);

enum class FindOutcome { Ignored, Found, Complete };
// One Enter's step of the walk. A text of digits walks the numbers once, a
// text with an "@" the email addresses; any other text walks the names and
// then, from column 1 again, the notes. `numbers` is asked for only by a
// text of digits.
FindOutcome findNext(SearchState &state, const QString &folder, const QString &text, SearchHost &host,
                     const std::function<NumberReading()> &numbers = {});
