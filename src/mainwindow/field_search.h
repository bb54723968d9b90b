#pragma once
// What one pass of the search looks for in each contact of a group: its
// name, its numbers (the main one and the 25 entries'), its email
// addresses, or its notes (and the organisation it came with). The text
// says which: digits ask for numbers, an "@" for email addresses, anything
// else for names and then notes.

#include "dialing/number_match.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class NotesFiles;

enum class SearchedField { Name, Number, Email, Notes };

struct FieldFound {
  int slot = -1;
  SearchedField field = SearchedField::Name;
  int entry = 0; // 0 the main entry, 1-25 an additional one
  bool operator==(const FieldFound &) const = default;
};

// The passes a text asks for, in the order they are walked.
enum class SearchKind { NamesThenNotes, Numbers, Emails };
SearchKind searchKind(const QString &text);

// How numbers are read: the user's country and the number rule, null for
// the digits alone.
struct NumberReading {
  std::string country;
  const NumberRule *rule = nullptr;
};

class FieldSearch {
public:
  FieldSearch(const QString &text, SearchedField field, const NumberReading &numbers);
  ~FieldSearch();
  FieldSearch(const FieldSearch &) = delete;
  FieldSearch &operator=(const FieldSearch &) = delete;

  SearchedField field() const { return field_; }

  // The first contact from `fromSlot` on that holds the text in the field,
  // in the group file of `group`; nothing when none does or the group has no
  // file. Slots that show no name are passed over. Files are only read:
  // anything but a regular file throws DataFileError.
  std::optional<FieldFound> scan(const QString &folder, int group, int fromSlot) const;

private:
  std::optional<int> entryHolding(const char *record) const;
  bool notesHold(const QString &folder, int group, int slot) const;

  SearchedField field_;
  QString lowered_;
  QByteArray needle_;      // the text lowered, as stored bytes
  bool encodable_ = false; // the text can be stored at all
  std::optional<NumberSearch> number_;
  mutable std::unique_ptr<NotesFiles> notesFiles_; // listed at the first notes scan
  mutable QString notesFolder_;
};
