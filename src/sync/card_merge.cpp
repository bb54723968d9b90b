#include "sync/card_merge.h"

#include "exchange/plain_text.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_names.h"
#include "store/ansi_text.h"

#include <map>
#include <set>
#include <vector>

namespace {

// A logical line with its exact bytes (folds and line end included).
struct RawLine {
  QByteArray raw;
  vcard::PropertyLine property;
};

bool endsQuotedPrintableSoftBreak(const QByteArray &logical) {
  QByteArray text = logical;
  while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
  const qsizetype colon = text.indexOf(':');
  return text.endsWith('=') && colon >= 0 && text.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

std::vector<RawLine> rawLines(const QByteArray &card) {
  std::vector<QByteArray> logical;
  qsizetype at = 0;
  while (at < card.size()) {
    qsizetype end = at;
    while (end < card.size() && card[end] != '\n' && card[end] != '\r') ++end;
    if (end < card.size()) ++end;
    if (end < card.size() && card[end - 1] == '\r' && card[end] == '\n') ++end;
    const QByteArray physical = card.mid(at, end - at);
    at = end;
    const bool continues = !logical.empty() && (physical.startsWith(' ') || physical.startsWith('\t') ||
                                                endsQuotedPrintableSoftBreak(logical.back()));
    if (continues) logical.back() += physical;
    else logical.push_back(physical);
  }
  std::vector<RawLine> lines;
  lines.reserve(logical.size());
  for (QByteArray &raw : logical) {
    const QList<vcard::PropertyLine> parsed = vcard::splitLines(raw);
    lines.push_back({std::move(raw), parsed.isEmpty() ? vcard::PropertyLine{} : parsed.front()});
  }
  return lines;
}

bool isNumberOrAddress(const vcard::PropertyLine &p) { return p.name == "TEL" || p.name == "EMAIL"; }

// A TEL or EMAIL as a slot would hold its value, so that the server's
// form of a number and this program's compare equal.
QByteArray valueKey(const vcard::PropertyLine &p) {
  QString value = vcard::unescapeText(vcard::decodedValue(p)).trimmed();
  for (const QLatin1String scheme : {QLatin1String("tel:"), QLatin1String("mailto:")})
    if (value.startsWith(scheme, Qt::CaseInsensitive)) value = value.mid(scheme.size());
  if (p.name == "TEL")
    if (const qsizetype semicolon = value.indexOf(QLatin1Char(';')); semicolon >= 0) value.truncate(semicolon);
  return p.name + ':' + ansi::trimRight(fitText(value, ansi::kFieldWidth).text).toUtf8();
}

// The properties that change as one: the lines of each kind are replaced
// together when any of them changed.
const std::vector<std::set<QByteArray>> &wholeKinds() {
  static const std::vector<std::set<QByteArray>> kinds = {
      {"FN"}, {"NOTE", vcard::kNotesProperty}, {"CATEGORIES"}, {vcard::kColourProperty}, {vcard::kPlaceProperty}};
  return kinds;
}

QByteArray joinedRaw(const std::vector<RawLine> &lines, const std::set<QByteArray> &names) {
  QByteArray all;
  for (const RawLine &l : lines)
    if (l.property.group.isEmpty() && names.count(l.property.name)) all += l.raw;
  return all;
}

// The lines of each item group, by group.
std::map<QByteArray, QByteArray> groupsOf(const std::vector<RawLine> &lines) {
  std::map<QByteArray, QByteArray> groups;
  for (const RawLine &l : lines)
    if (!l.property.group.isEmpty()) groups[l.property.group] += l.raw;
  return groups;
}

} // namespace

QByteArray mergedCard(const QByteArray &server, const QByteArray &before, const QByteArray &after) {
  std::vector<RawLine> out = rawLines(server);
  const std::vector<RawLine> was = rawLines(before);
  const std::vector<RawLine> now = rawLines(after);

  // Where what comes in goes: before the card's last END.
  const auto endOfCard = [&out] {
    for (std::size_t i = out.size(); i-- > 0;)
      if (out[i].property.name == "END") return i;
    return out.size();
  };

  // Properties owned as a whole: replaced in place of the first of their lines.
  std::vector<std::set<QByteArray>> changedKinds;
  for (const std::set<QByteArray> &kind : wholeKinds())
    if (joinedRaw(was, kind) != joinedRaw(now, kind)) changedKinds.push_back(kind);
  if (joinedRaw(was, {"FN"}) != joinedRaw(now, {"FN"})) changedKinds.push_back({"N"});
  for (const std::set<QByteArray> &kind : changedKinds) {
    std::size_t at = out.size();
    for (std::size_t i = 0; i < out.size();) {
      if (out[i].property.group.isEmpty() && kind.count(out[i].property.name)) {
        at = std::min(at, i);
        out.erase(out.begin() + std::ptrdiff_t(i));
      } else {
        ++i;
      }
    }
    if (at == out.size()) at = endOfCard();
    std::vector<RawLine> incoming;
    for (const RawLine &l : now)
      if (l.property.group.isEmpty() && kind.count(l.property.name)) incoming.push_back(l);
    out.insert(out.begin() + std::ptrdiff_t(at), incoming.begin(), incoming.end());
  }

  // Numbers and addresses: the ones that went away leave the server's card,
  // the ones that came in join it. An additional entry changes as a unit
  // (its label, its colour and its values), ungrouped ones one by one.
  std::map<QByteArray, int> gone;
  std::vector<RawLine> incoming;
  std::map<QByteArray, int> wasUngrouped, nowUngrouped;
  for (const RawLine &l : was)
    if (l.property.group.isEmpty() && isNumberOrAddress(l.property)) ++wasUngrouped[valueKey(l.property)];
  for (const RawLine &l : now)
    if (l.property.group.isEmpty() && isNumberOrAddress(l.property)) ++nowUngrouped[valueKey(l.property)];
  for (const auto &[key, count] : wasUngrouped)
    if (count > nowUngrouped[key]) gone[key] += count - nowUngrouped[key];
  for (const RawLine &l : now) {
    if (!l.property.group.isEmpty() || !isNumberOrAddress(l.property)) continue;
    int &known = wasUngrouped[valueKey(l.property)];
    if (known > 0) --known;
    else incoming.push_back(l);
  }
  const std::map<QByteArray, QByteArray> wasGroups = groupsOf(was), nowGroups = groupsOf(now);
  std::set<QByteArray> newGroups;
  for (const auto &[group, lines] : wasGroups)
    if (!nowGroups.count(group) || nowGroups.at(group) != lines)
      for (const RawLine &l : was)
        if (l.property.group == group && isNumberOrAddress(l.property)) ++gone[valueKey(l.property)];
  for (const auto &[group, lines] : nowGroups)
    if (!wasGroups.count(group) || wasGroups.at(group) != lines) newGroups.insert(group);

  std::set<QByteArray> emptiedGroups;
  for (std::size_t i = 0; i < out.size();) {
    const vcard::PropertyLine &p = out[i].property;
    if (isNumberOrAddress(p)) {
      const auto g = gone.find(valueKey(p));
      if (g != gone.end() && g->second > 0) {
        --g->second;
        if (!p.group.isEmpty()) emptiedGroups.insert(p.group);
        out.erase(out.begin() + std::ptrdiff_t(i));
        continue;
      }
    }
    ++i;
  }
  // A group left with no number or address is gone with its label.
  std::set<QByteArray> usedGroups;
  for (const RawLine &l : out)
    if (!l.property.group.isEmpty()) {
      usedGroups.insert(l.property.group);
      if (isNumberOrAddress(l.property)) emptiedGroups.erase(l.property.group);
    }
  std::erase_if(out, [&](const RawLine &l) { return emptiedGroups.count(l.property.group) > 0; });
  for (const QByteArray &g : emptiedGroups) usedGroups.erase(g);

  // Entries that came in take item groups the card does not use yet.
  int next = 1;
  for (const QByteArray &group : newGroups) {
    QByteArray name;
    do name = "item" + QByteArray::number(next++);
    while (usedGroups.count(name.toUpper()));
    usedGroups.insert(name.toUpper());
    for (const RawLine &l : now) {
      if (l.property.group != group) continue;
      RawLine renamed = l;
      renamed.raw = name + l.raw.mid(l.raw.indexOf('.'));
      incoming.push_back(renamed);
    }
  }
  const std::size_t at = endOfCard();
  out.insert(out.begin() + std::ptrdiff_t(at), incoming.begin(), incoming.end());

  QByteArray card;
  for (const RawLine &l : out) card += l.raw;
  return card;
}
