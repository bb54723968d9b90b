#include "dialing/number_to_dial.h"

#include "dialing/number_match.h"
#include "ui/number_filter.h"

namespace {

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
  const QString text = number.trimmed();
  if (!text.startsWith(QLatin1Char('+'))) return dialableCharacters(text);
  const QString rest = text.mid(1);
  const qsizetype length = numberLength(rest);
  return internationalPrefix + QString::fromStdString(internationalDigits(rest.left(length).toStdString(), rule)) +
         dialableCharacters(rest.mid(length));
}
