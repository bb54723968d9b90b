#pragma once
// Replacing one phone number or one email address in every entry of every
// group that has a file: the main entry and the 25 additional entries of
// all 30 records.
//
// A pass first reads every group file and works out the new contents, then
// checks that every file it has to change can be written, and only then
// replaces those files, each as a whole. Files with nothing to change are
// not written. A file that cannot be read or written stops the pass before
// anything is changed.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The characters of `text` that a modem dials ("1234567890,#*"), in order.
QString strip(const QString &text);

// One change as the user typed it.
class ChangeRule {
public:
  // Old: compared after strip. New: stored as typed, leading spaces removed.
  static ChangeRule number(const QString &oldNumber, const QString &newNumber);
  // Old: compared trimmed and lower-cased. New: stored trimmed.
  static ChangeRule address(const QString &oldAddress, const QString &newAddress);

  // The new text, as it will be stored: 60 characters.
  QString replacement() const { return replacement_; }
  bool isNumber() const { return number_; }
  // Whether a stored field (60 characters, trailing spaces and all) is
  // replaced. An empty stored field never takes part.
  bool matches(const QString &storedField) const;
  // Replaces the matching fields of the records in `groupBytes` (a group
  // file's 30 records; bytes missing from a short file count as zero) and
  // returns how many were replaced.
  int apply(QByteArray &groupBytes) const;

private:
  bool matchesField(const char *field) const;
  bool number_ = true;
  QString key_;         // the stripped old number or the lowered old address
  QByteArray keyBytes_; // the stripped old number as stored bytes
  QString replacement_;
  QByteArray replacementField_;
};

struct ChangeOutcome {
  int count = 0; // entries replaced (0 when the pass was stopped)
  int filesWritten = 0;
  QString failedPath; // the file that stopped the pass, if any
  bool failedReading = false;
  int error = 0; // errno of the failure
  bool completed() const { return failedPath.isEmpty(); }
};

// Points of a pass where tests stand in for another copy of the program.
struct ChangeHooks {
  std::function<void()> afterReading; // every file read, nothing written yet
};

// The whole pass over the group files in `folder`, under the data set's
// exclusive lock. A file written by anyone since the pass read it is read
// and worked out again before it is replaced.
ChangeOutcome runGlobalChange(const QString &folder, const ChangeRule &rule, const ChangeHooks &hooks = {});

// The message that tells the user how a pass went.
QString changeReport(const ChangeOutcome &outcome);
