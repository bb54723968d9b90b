#pragma once
// The card lines a contact came with that its record has no field for, as
// the file beside its notes keeps them (store/slot_files.h): a vCard whose
// lines are written back on export as they came.
//
// Two kinds of lines are kept. Lines no field holds (ORG, ADR, BDAY, PHOTO,
// URL, further numbers beyond the record's room, unknown X- lines) go back
// out as they are. Lines whose value a field holds (the name's N beside its
// FN, a TEL or EMAIL with its types, CATEGORIES) are kept "as read", under
// the group X-TELVARIN-READ: an export writes the field with the kept
// line's parameters only while the field still holds the kept value, so a
// value the user changed wins and a removed one is not brought back.

#include "exchange/vcard_lines.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

namespace leftovers {

inline constexpr char kAsReadGroup[] = "X-TELVARIN-READ";

// One property line as it is kept: UTF-8, unfolded, quoted-printable and
// charsets undone (their parameters dropped), line breaks in the value
// written as \n; group, name, other parameters and value as they came.
// A line kept as read goes without its group: the field it belongs to is
// written in the group the export gives it.
QByteArray keptLine(const vcard::PropertyLine &line, bool withGroup = true);

struct LeftOvers {
  QByteArrayList free;   // kept lines, each without its line end
  QByteArrayList asRead; // the same, for lines whose value a field holds
  bool isEmpty() const { return free.isEmpty() && asRead.isEmpty(); }
  bool operator==(const LeftOvers &) const = default;
};

// The same without the as-read lines that say nothing an export would not
// say anyway (a number without types, the group's one category, the name's
// parts as guessed from the name): a contact exported by this program and
// imported again brings nothing more than its record.
LeftOvers withoutWhatAnExportSaysAnyway(const LeftOvers &leftOvers);

// The file's bytes; nothing for none.
std::optional<QByteArray> encode(const LeftOvers &leftOvers);
// What a file holds. Lines that are not properties, and the card's frame,
// are passed over: a file changed by hand reads as far as it can.
LeftOvers decode(QByteArrayView file);

// The lines a writer adds to a card from the kept ones, as it meets the
// fields they belong to. Each as-read line is used once.
class Merge {
public:
  explicit Merge(const LeftOvers &leftOvers);
  // The parameters (";TYPE=CELL") of an unused as-read line `name`
  // ("TEL", "EMAIL") whose value is `value`, marked used; nothing when
  // none matches.
  std::optional<QByteArray> parametersFor(QByteArrayView name, const QString &value);
  // The whole as-read line `name` ("N") to write instead of the writer's
  // own when the as-read `keyName` line ("FN") says `value`.
  std::optional<QByteArray> lineFor(QByteArrayView name, QByteArrayView keyName, const QString &value);
  // The categories to write for a contact in group `groupName`: the group
  // first, in place of the card's first category, then the card's others.
  QStringList categories(const QString &groupName);
  const QByteArrayList &free() const { return free_; }

private:
  struct AsRead {
    vcard::PropertyLine line;
    QByteArray text;
    bool used = false;
  };
  std::vector<AsRead> asRead_;
  QByteArrayList free_;
};

// The text of a kept line's value as a field would hold it: TEL and EMAIL
// as the reader takes them (a tel: or mailto: link undone), other names
// unescaped.
QString fieldValue(const vcard::PropertyLine &line);

// The first kept free line named `name` ("ORG", "TITLE", "BDAY", "ADR"),
// its value unescaped with its parts joined by `separator`; empty when none.
QString freeValue(const LeftOvers &leftOvers, QByteArrayView name, const QString &separator = QStringLiteral(", "));

} // namespace leftovers
