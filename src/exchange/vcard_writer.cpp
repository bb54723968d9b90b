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

QString stored(const FieldText &field) { return ansi::trimRight(field.toString()); }

// Looked at for 25 entries of every contact: no copy is made.
bool isBlank(const FieldText &field) {
  const QStringView text = field.view();
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

bool isBlankEntry(const ContactEntry &entry) {
  return entry.colour == kWhite && isBlank(entry.name) && isBlank(entry.number) && isBlank(entry.email);
}

class CardText {
public:
  void add(const QString &line) { bytes_ += vcard::foldedLine(line); }
  QByteArray bytes_;
};

} // namespace

QByteArray writeVCard(const ExportedSlot &slot, VCardVersion version) {
  const bool v4 = version == VCardVersion::V4;
  const ContactRecord &r = slot.record;
  const auto esc = [](const QString &text) { return vcard::escapeText(text); };
  CardText card;
  card.add(QStringLiteral("BEGIN:VCARD"));
  card.add(v4 ? QStringLiteral("VERSION:4.0") : QStringLiteral("VERSION:3.0"));
  if (!slot.uid.isEmpty()) card.add(QStringLiteral("UID:") + esc(slot.uid));
  const QString name = stored(r.main.name);
  card.add(QStringLiteral("FN:") + esc(name));
  card.add(QStringLiteral("N:;") + esc(name) + QStringLiteral(";;;"));
  if (const QString number = stored(r.main.number); !number.isEmpty())
    card.add(QStringLiteral("TEL:") + esc(number)); // with no parameter, as the plainest readers want it
  if (const QString email = stored(r.main.email); !email.isEmpty())
    card.add((v4 ? QStringLiteral("EMAIL;PREF=1:") : QStringLiteral("EMAIL;TYPE=INTERNET,PREF:")) + esc(email));
  if (slot.notes) {
    const QString shown = vcard::shownNotes(ansi::decode(*slot.notes));
    card.add(QStringLiteral("NOTE:") + esc(shown));
    if (ansi::encode(vcard::notesFromShown(shown)) != *slot.notes)
      card.add(QLatin1String(vcard::kNotesProperty) + QLatin1Char(':') + QString::fromLatin1(slot.notes->toBase64()));
  }
  if (!slot.groupName.isEmpty()) card.add(QStringLiteral("CATEGORIES:") + esc(slot.groupName));
  if (r.main.colour != kWhite)
    card.add(QLatin1String(vcard::kColourProperty) + QLatin1Char(':') + colourText(r.main.colour));
  card.add(QLatin1String(vcard::kPlaceProperty) + QStringLiteral(":%1;%2").arg(slot.group).arg(slot.slot));
  for (int i = 0; i < ContactRecord::kExtraCount; ++i) {
    const ContactEntry &e = r.extra[i];
    if (isBlankEntry(e)) continue;
    const QString item = QStringLiteral("item%1.").arg(i + 1);
    if (const QString label = stored(e.name); !label.isEmpty())
      card.add(item + QLatin1String(vcard::kLabelProperty) + QLatin1Char(':') + esc(label));
    if (const QString number = stored(e.number); !number.isEmpty()) card.add(item + QStringLiteral("TEL:") + esc(number));
    if (const QString email = stored(e.email); !email.isEmpty())
      card.add(item + (v4 ? QStringLiteral("EMAIL:") : QStringLiteral("EMAIL;TYPE=INTERNET:")) + esc(email));
    card.add(item + QLatin1String(vcard::kEntryProperty) + QStringLiteral(":%1;").arg(i) + colourText(e.colour));
  }
  card.add(QStringLiteral("END:VCARD"));
  return card.bytes_;
}
