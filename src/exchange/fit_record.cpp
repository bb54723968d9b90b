/*
 * Turns an ExchangeContact into a FittedContact, cutting and cleaning the main fields and each
 * extra entry to the field width with fitText and noting every change in words for the report.
 * Extra entries with a known index take that slot unless an earlier entry took it, and the rest
 * fill the lowest free slots. Entries beyond the record's room count as dropped, and their card
 * lines are kept as free lines. The card lines of placed entries join the as-read lines, and
 * whatever an export writes anyway is removed before the left-overs are encoded.
 */
#include "exchange/fit_record.h"

#include "exchange/left_overs.h"
#include "exchange/plain_text.h"
#include "store/ansi_text.h"
#include <QCoreApplication>

namespace {

// Writes its notes of changes into the one FittedContact it is bound to, which must outlive it.
class Fitter {
public:
  explicit Fitter(FittedContact &out) : out_(out) {}

  // A fixed word is wrapped in a lambda so both overloads share one path.
  FieldText field(const QString &text, const QString &what) {
    return field(text, [&what] { return what; });
  }
  // The field's word is made only when a change is noted: most fields fit
  // as they are, and a translated, numbered word costs more than fitting.
  template <typename What> FieldText field(const QString &text, const What &what) {
    // fitText tells whether it replaced characters or cut the text, and either one adds a line
    // naming the field.
    const FittedText f = fitText(text, ansi::kFieldWidth);
    if (f.replaced || f.cut) note(f, what());
    return FieldText(f.text);
  }

  QByteArray notes(const QString &text) {
    // Notes are fitted with width -1 rather than the field width, then encoded with ansi::encode.
    const FittedText f = fitText(text, -1);
    note(f, QStringLiteral("notes"));
    return ansi::encode(f.text);
  }

private:
  void note(const FittedText &f, const QString &what) {
    if (f.replaced) out_.changes.append(QCoreApplication::translate("FitRecord", "%1: characters replaced").arg(what));
    if (f.cut)
      out_.changes.append(
          QCoreApplication::translate("FitRecord", "%1: cut to %2 characters").arg(what).arg(ansi::kFieldWidth));
  }
  FittedContact &out_;
};

} // namespace

// Fills a blank record; the two-argument form lets a caller fit in place.
FittedContact fitContact(const ExchangeContact &contact) {
  FittedContact out;
  out.record = blankContactRecord();
  fitContact(contact, out);
  return out;
}

void fitContact(const ExchangeContact &contact, FittedContact &out) {
  out.line = contact.line;
  out.group = contact.group;
  out.slot = contact.slot;
  // The group name is only cut to the field width, and unlike the fields, a change to it is not
  // noted.
  out.groupName = fitText(contact.groupName, ansi::kFieldWidth).text;
  out.notKept = contact.notKept;
  out.keptBeside = contact.keptBeside;
  // Starts from the card's own left-over lines; each entry's card lines are added below, as-read
  // or free depending on whether the entry finds a slot.
  leftovers::LeftOvers kept{contact.leftOverLines, contact.asReadLines};
  Fitter fit(out);
  out.record.main.colour = contact.colour;
  out.record.main.name = fit.field(contact.name, QStringLiteral("name"));
  out.record.main.number = fit.field(contact.number, QStringLiteral("number"));
  out.record.main.email = fit.field(contact.email, QStringLiteral("email"));

  // Entries that know their place take it first; the others fill the free places in order.
  std::array<bool, ContactRecord::kExtraCount> used{};
  std::vector<std::pair<int, const ExchangeEntry *>> placed;
  std::vector<const ExchangeEntry *> unplaced;
  for (const ExchangeEntry &e : contact.extra) {
    // A taken index sends the later entry to the free places: with two entries of index 4, the
    // first gets slot 4 and the second the lowest free slot.
    if (e.index && !used[*e.index]) {
      used[*e.index] = true;
      placed.emplace_back(*e.index, &e);
    } else {
      unplaced.push_back(&e);
    }
  }
  int next = 0;
  int dropped = contact.droppedEntries;
  // `next` never moves back, because slots below it are already used; if slots 0 and 1 were taken
  // by index, the first unplaced entry gets slot 2.
  for (const ExchangeEntry *e : unplaced) {
    while (next < ContactRecord::kExtraCount && used[next]) ++next;
    // Once every slot is used, each further entry is dropped and added to those the reader had
    // already dropped.
    if (next == ContactRecord::kExtraCount) {
      ++dropped;
      kept.free.append(e->cardLines); // no room in the record: kept as lines of their own
      continue;
    }
    used[next] = true;
    placed.emplace_back(next, e);
  }
  // Entries are fitted in the order they were placed, so their change notes follow that order, not
  // slot order.
  for (const auto &[index, e] : placed) {
    kept.asRead.append(e->cardLines);
    // The entry's word is built only when a change is noted, and entries are numbered from 1.
    const auto what = [index = index] { return QCoreApplication::translate("FitRecord", "entry %1").arg(index + 1); };
    ContactEntry &entry = out.record.extra[index];
    entry.colour = e->colour;
    entry.name = fit.field(e->name, [&] { return QCoreApplication::translate("FitRecord", "%1 name").arg(what()); });
    entry.number =
        fit.field(e->number, [&] { return QCoreApplication::translate("FitRecord", "%1 number").arg(what()); });
    entry.email = fit.field(e->email, [&] { return QCoreApplication::translate("FitRecord", "%1 email").arg(what()); });
  }
  // One summary line covers all dropped entries, with %n choosing the plural form.
  if (dropped > 0)
    out.changes.append(QCoreApplication::translate("FitRecord",
                                                   "%n numbers or addresses beyond the %1 additional entries left out",
                                                   nullptr, dropped)
                           .arg(ContactRecord::kExtraCount));

  // encode gives nullopt when nothing is left once the lines an export writes again from the
  // record are removed.
  out.leftOvers = leftovers::encode(leftovers::withoutWhatAnExportSaysAnyway(kept));
  // Exact notes bytes win over text notes and are stored unchanged; with neither, out.notes keeps
  // whatever it held.
  if (contact.exactNotes) out.notes = *contact.exactNotes;
  else if (contact.notes) out.notes = fit.notes(*contact.notes);
}
