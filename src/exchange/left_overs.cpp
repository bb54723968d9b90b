#include "exchange/left_overs.h"

namespace leftovers {
namespace {

using vcard::PropertyLine;

// A parameter value holding a colon or a semicolon was quoted in the file.
QByteArray parameterValue(const QByteArray &value) {
  if (value.contains(':') || value.contains(';')) return '"' + value + '"';
  return value;
}

// The parameters a kept line keeps: an encoding that was undone and a
// charset that was decoded say nothing of the UTF-8 value kept.
QByteArray parametersOf(const PropertyLine &line, bool dropValueType) {
  const bool undone = !line.isBase64();
  QByteArray out;
  for (const auto &[name, value] : line.params) {
    if (name == "CHARSET" || (name == "ENCODING" && undone)) continue;
    if (dropValueType && name == "VALUE") continue;
    out += ';' + name + '=' + parameterValue(value);
  }
  return out;
}

QByteArray withoutLineBreaks(QByteArray value) {
  value.replace("\r\n", "\\n");
  value.replace('\r', "\\n");
  value.replace('\n', "\\n");
  return value;
}

std::optional<PropertyLine> parsed(QByteArrayView text) {
  QList<PropertyLine> lines = vcard::splitLines(text);
  if (lines.size() != 1 || lines.front().name.isEmpty()) return std::nullopt;
  return std::move(lines.front());
}

bool isFrame(const PropertyLine &line) {
  return line.group.isEmpty() && (line.name == "BEGIN" || line.name == "END" || line.name == "VERSION");
}

// N's value as an export guesses it from a name without parts of its own:
// "Family, Given", or the last word the family name and the words before it
// the given names.
QString guessedN(const QString &name) {
  const QString trimmed = name.trimmed();
  QString family = trimmed, given;
  if (const qsizetype comma = trimmed.indexOf(QLatin1Char(',')); comma >= 0) {
    family = trimmed.left(comma).trimmed();
    given = trimmed.mid(comma + 1).trimmed();
  } else if (const qsizetype space = trimmed.lastIndexOf(QLatin1Char(' ')); space >= 0) {
    family = trimmed.mid(space + 1);
    given = trimmed.left(space).trimmed();
  }
  return vcard::escapeText(family) + QLatin1Char(';') + vcard::escapeText(given) + QStringLiteral(";;;");
}

// Whether an as-read line says more than the line an export writes for
// its field anyway: a number without parameters, the sole category, a
// name's parts that are the guessed ones say nothing more.
bool saysMore(const PropertyLine &line, const QString &fullName) {
  if (line.name == "TEL") return !parametersOf(line, true).isEmpty();
  if (line.name == "EMAIL") {
    for (const auto &[name, value] : line.params)
      if (!(name == "PREF" || (name == "TYPE" && (line.paramValues("TYPE") == QByteArrayList{"INTERNET", "PREF"} ||
                                                  line.paramValues("TYPE") == QByteArrayList{"INTERNET"}))))
        return true;
    return false;
  }
  if (line.name == "CATEGORIES") return vcard::splitUnescaped(vcard::decodedValue(line), QLatin1Char(',')).size() > 1;
  if (line.name == "N") return vcard::decodedValue(line).trimmed() != guessedN(fullName);
  return true;
}

} // namespace

LeftOvers withoutWhatAnExportSaysAnyway(const LeftOvers &leftOvers) {
  std::vector<std::pair<PropertyLine, QByteArray>> lines;
  QString fullName;
  for (const QByteArray &text : leftOvers.asRead)
    if (std::optional<PropertyLine> line = parsed(text)) {
      if (line->name == "FN" && fullName.isEmpty()) fullName = vcard::unescapeText(vcard::decodedValue(*line));
      lines.emplace_back(std::move(*line), text);
    }
  LeftOvers kept{leftOvers.free, {}};
  bool nameParts = false;
  for (const auto &[line, text] : lines)
    if (line.name != "FN" && saysMore(line, fullName)) {
      kept.asRead.append(text);
      nameParts = nameParts || line.name == "N";
    }
  // The full name is kept only as the key of the parts kept with it.
  if (nameParts)
    for (const auto &[line, text] : lines)
      if (line.name == "FN") kept.asRead.append(text);
  return kept;
}

QByteArray keptLine(const PropertyLine &line, bool withGroup) {
  QByteArray out;
  if (withGroup && !line.group.isEmpty()) out += line.group + '.';
  out += line.name + parametersOf(line, false) + ':';
  // A photo stays in its encoding; text is kept as the text it says.
  out += line.isBase64() ? line.value : withoutLineBreaks(vcard::decodedValue(line).toUtf8());
  return out;
}

std::optional<QByteArray> encode(const LeftOvers &leftOvers) {
  if (leftOvers.isEmpty()) return std::nullopt;
  QByteArray out = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  for (const QByteArray &line : leftOvers.free) vcard::appendFoldedLine(out, line);
  for (const QByteArray &line : leftOvers.asRead) vcard::appendFoldedLine(out, QByteArray(kAsReadGroup) + '.' + line);
  out += "END:VCARD\r\n";
  // Kept for every contact of an import until it is written: no slack.
  out.squeeze();
  return out;
}

LeftOvers decode(QByteArrayView file) {
  LeftOvers leftOvers;
  for (PropertyLine &line : vcard::splitLines(file)) {
    if (line.name.isEmpty() || isFrame(line)) continue;
    if (line.group == kAsReadGroup) {
      line.group.clear();
      leftOvers.asRead.append(keptLine(line));
    } else {
      leftOvers.free.append(keptLine(line));
    }
  }
  return leftOvers;
}

QString fieldValue(const PropertyLine &line) {
  QString value = vcard::unescapeText(vcard::decodedValue(line)).trimmed();
  if (line.name == "TEL" && value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
    // The number is what follows, without its parameters but its
    // extension, which the dialing reads after a comma.
    const QStringList parts = value.mid(4).split(QLatin1Char(';'));
    value = parts.front();
    for (const QString &part : parts.mid(1))
      if (part.startsWith(QLatin1String("ext="), Qt::CaseInsensitive) && part.size() > 4)
        value += QLatin1Char(',') + part.mid(4);
  } else if (line.name == "EMAIL" && value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
    value = value.mid(7);
  }
  return value;
}

QString freeValue(const LeftOvers &leftOvers, QByteArrayView name, const QString &separator) {
  for (const QByteArray &text : leftOvers.free) {
    const std::optional<PropertyLine> line = parsed(text);
    if (!line || line->name != name) continue;
    QStringList parts;
    for (const QString &part : vcard::splitUnescaped(vcard::decodedValue(*line), QLatin1Char(';')))
      if (!part.trimmed().isEmpty()) parts << part.trimmed();
    return parts.join(separator);
  }
  return {};
}

Merge::Merge(const LeftOvers &leftOvers) : free_(leftOvers.free) {
  for (const QByteArray &text : leftOvers.asRead)
    if (std::optional<PropertyLine> line = parsed(text)) asRead_.push_back({std::move(*line), text});
}

std::optional<QByteArray> Merge::parametersFor(QByteArrayView name, const QString &value) {
  const QString wanted = value.trimmed();
  for (AsRead &a : asRead_) {
    if (a.used || a.line.name != name || fieldValue(a.line) != wanted) continue;
    a.used = true;
    // The field's value is written as text, never as the link it may have been.
    return parametersOf(a.line, true);
  }
  return std::nullopt;
}

std::optional<QByteArray> Merge::lineFor(QByteArrayView name, QByteArrayView keyName, const QString &value) {
  const QString wanted = value.trimmed();
  AsRead *key = nullptr;
  for (AsRead &a : asRead_) {
    if (a.used) continue;
    if (a.line.name == keyName && !key && vcard::unescapeText(vcard::decodedValue(a.line)).trimmed() == wanted)
      key = &a;
  }
  if (!key) return std::nullopt;
  for (AsRead &a : asRead_) {
    if (a.used || a.line.name != name) continue;
    a.used = true;
    key->used = true;
    return a.text;
  }
  return std::nullopt;
}

QStringList Merge::categories(const QString &groupName) {
  QStringList all;
  if (!groupName.isEmpty()) all << groupName;
  for (AsRead &a : asRead_) {
    if (a.used || a.line.name != "CATEGORIES") continue;
    a.used = true;
    const QStringList read = vcard::splitUnescaped(vcard::decodedValue(a.line), QLatin1Char(','));
    // Without a group name of its own the contact keeps the card's first category too.
    for (const QString &category : groupName.isEmpty() ? read : read.mid(1))
      if (!category.trimmed().isEmpty() && !all.contains(category)) all << category;
    break;
  }
  return all;
}

} // namespace leftovers
