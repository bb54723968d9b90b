#include "exchange/vcard_writer.h"

#include "exchange/vcard_lines.h"
#include "exchange/vcard_names.h"
#include "exchange/vcard_notes.h"
#include "store/ansi_text.h"

#include <algorithm>

namespace {

QString colourText(Colour colour) {
  return QString::number(quint32(colour), 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

QString stored(const FieldText &field) { return ansi::trimRight(field.view()); }

// Looked at for 25 entries of every contact: compared as a whole against
// spaces, with no copy made.
bool isBlank(const FieldText &field) {
  static const QString spaces(ansi::kFieldWidth, QLatin1Char(' '));
  const QStringView text = field.view();
  if (text.size() <= spaces.size()) return text == QStringView(spaces).left(text.size());
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

bool isBlankEntry(const ContactEntry &entry) {
  return entry.colour == kWhite && isBlank(entry.name) && isBlank(entry.number) && isBlank(entry.email);
}

// The card's bytes, built in one array: each property line is put
// together in UTF-8 and folded straight into it.
class CardText {
public:
  // `name` holds the property's group, name, parameters and colon (ASCII);
  // `value` is escaped already where the property wants it.
  void add(QByteArrayView name, QStringView value = {}) {
    line_.truncate(0); // keeps its room for the next line
    line_.append(name);
    line_.append(value.toUtf8());
    vcard::appendFoldedLine(bytes_, line_);
  }
  void reserve(qsizetype bytes) { bytes_.reserve(bytes); }
  QByteArray bytes_;

private:
  QByteArray line_;
};

} // namespace

QByteArray writeVCard(const ExportedSlot &slot, VCardVersion version) {
  const bool v4 = version == VCardVersion::V4;
  const ContactRecord &r = slot.record;
  const auto esc = [](const QString &text) { return vcard::escapeText(text); };
  CardText card;
  card.reserve(1024);
  card.add("BEGIN:VCARD");
  card.add(v4 ? "VERSION:4.0" : "VERSION:3.0");
  if (!slot.uid.isEmpty()) card.add("UID:", esc(slot.uid));
  const QString name = esc(stored(r.main.name));
  card.add("FN:", name);
  card.add("N:;", name + QStringLiteral(";;;"));
  if (const QString number = stored(r.main.number); !number.isEmpty())
    card.add("TEL:", esc(number)); // with no parameter, as the plainest readers want it
  if (const QString email = stored(r.main.email); !email.isEmpty())
    card.add(v4 ? "EMAIL;PREF=1:" : "EMAIL;TYPE=INTERNET,PREF:", esc(email));
  if (slot.notes) {
    const QString shown = vcard::shownNotes(ansi::decode(*slot.notes));
    card.add("NOTE:", esc(shown));
    if (ansi::encode(vcard::notesFromShown(shown)) != *slot.notes)
      card.add(QByteArray(vcard::kNotesProperty) + ':', QString::fromLatin1(slot.notes->toBase64()));
  }
  if (!slot.groupName.isEmpty()) card.add("CATEGORIES:", esc(slot.groupName));
  if (r.main.colour != kWhite) card.add(QByteArray(vcard::kColourProperty) + ':', colourText(r.main.colour));
  card.add(QByteArray(vcard::kPlaceProperty) + ':',
           QString::number(slot.group) + QLatin1Char(';') + QString::number(slot.slot));
  for (int i = 0; i < ContactRecord::kExtraCount; ++i) {
    const ContactEntry &e = r.extra[i];
    if (isBlankEntry(e)) continue;
    const QByteArray item = "item" + QByteArray::number(i + 1) + '.';
    if (const QString label = stored(e.name); !label.isEmpty())
      card.add(item + vcard::kLabelProperty + ':', esc(label));
    if (const QString number = stored(e.number); !number.isEmpty()) card.add(item + "TEL:", esc(number));
    if (const QString email = stored(e.email); !email.isEmpty())
      card.add(item + (v4 ? "EMAIL:" : "EMAIL;TYPE=INTERNET:"), esc(email));
    card.add(item + vcard::kEntryProperty + ':', QString::number(i) + QLatin1Char(';') + colourText(e.colour));
  }
  card.add("END:VCARD");
  return card.bytes_;
}
