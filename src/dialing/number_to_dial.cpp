#include "dialing/number_to_dial.h"

#include "dialing/number_match.h"
#include "ui/number_filter.h"

namespace {

// How vCard files and phones write an extension after the number.
const QLatin1String kExtensionMark(";ext=");

// The part of a number the numbering plan reads: its digits and the
// separators between them, up to a pause, a tone or anything else.
qsizetype numberLength(const QString &text) {
  qsizetype n = 0;
  while (n < text.size() && QStringLiteral("0123456789 -.()").contains(text.at(n))) ++n;
  return n;
}

} // namespace

std::string internationalDigits(std::string_view afterPlus, const NumberRule *rule) {
  const std::optional<NumberIdentity> line = rule ? rule->identity("+" + std::string(afterPlus), {}) : std::nullopt;
  return line ? line->international.substr(1) : numberDigits(afterPlus);
}

QString numberToDial(const QString &number, const QString &internationalPrefix) {
  // The rule is loaded only for a number that needs it.
  const bool international = number.trimmed().startsWith(QLatin1Char('+'));
  return numberToDial(number, internationalPrefix, international ? numberRule() : nullptr);
}

QString numberToDial(const QString &number, const QString &internationalPrefix, const NumberRule *rule) {
  QString text = number.trimmed();
  // The extension's digits would otherwise run on from the number's, and a
  // different number would be dialled: the modem waits at a pause first.
  QString extension;
  if (const qsizetype at = text.indexOf(kExtensionMark, 0, Qt::CaseInsensitive); at >= 0) {
    extension = dialableCharacters(text.mid(at + kExtensionMark.size()).section(QLatin1Char(';'), 0, 0));
    text = text.left(at).trimmed();
  }
  QString main;
  if (!text.startsWith(QLatin1Char('+'))) {
    main = dialableCharacters(text);
  } else {
    const QString rest = text.mid(1);
    const qsizetype length = numberLength(rest);
    main = internationalPrefix + QString::fromStdString(internationalDigits(rest.left(length).toStdString(), rule)) +
           dialableCharacters(rest.mid(length));
  }
  return extension.isEmpty() ? main : main + QLatin1Char(',') + extension;
}
