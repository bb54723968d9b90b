/*
 * Turns a number or a tel:/callto: link from outside into the exact string sent to the modem, or
 * into a reason for refusing it. parsePhoneLink strips the scheme, splits the rest at ";" and
 * percent-decodes the number part for parsePhoneNumber. It then reads the parameters and adds one
 * ext after a comma. parsePhoneNumber accepts digits and visual separators, plus "*", "#" and ","
 * when no "+" leads. Both results end in a check against kLongestDialString.
 */
#include "dialing/phone_link.h"

#include "dialing/number_to_dial.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// RFC 3966 visual separators, plus the blank that real links carry as %20.
bool isVisualSeparator(char c) { return c == '-' || c == '.' || c == '(' || c == ')' || c == ' '; }

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

// A refusal carries an empty dial, so ok() rests on the reason alone, and each reason given here
// is non-empty.
PhoneParse refused(std::string reason) { return {{}, std::move(reason)}; }

// Why a number with `c` in it is refused, naming the character when it can
// be shown as it is.
std::string undiallable(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The program shows this refusal through translation as the same text
  // with the character as %1.
  (void)QT_TRANSLATE_NOOP("PhoneLink", "\"%1\" cannot be dialled");
  // Only printable ASCII is quoted: "x" gives "\"x\" cannot be dialled". A blank, a control
  // character or a byte above 126 gets the general text instead.
  if (u > 0x20 && u < 0x7f) return "\"" + std::string(1, c) + "\" cannot be dialled";
  return QT_TRANSLATE_NOOP("PhoneLink", "it holds a character that cannot be dialled");
}

std::optional<std::string> percentDecoded(std::string_view s) {
  auto hex = [](char c) -> int {
    if (isDigit(c)) return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // A "%" needs two characters after it, so "12%2" ends short and the whole text is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two hex digits make one byte: "%20" gives 2*16+0 = 32, a blank, which the number parser then
    // drops as a separator.
    out += char(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Digits and separators only, at least one digit: an extension.
std::optional<std::string> extensionDigits(std::string_view s) {
  std::string digits;
  for (char c : s) {
    if (isDigit(c)) digits += c;
    else if (!isVisualSeparator(c)) return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  return digits;
}

// Empty parts are kept and there is always at least one part, so parts.front() is safe: "1;;ext=2"
// gives "1", "" and "ext=2".
std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = s.find(separator, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool isParameterName(std::string_view name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// The length is checked on the finished dial string, prefix and extension included, so a number
// that fits can still be refused once its extension is added.
PhoneParse checkedLength(PhoneParse parse) {
  if (parse.ok() && parse.dial.size() > kLongestDialString)
    return refused(QT_TRANSLATE_NOOP("PhoneLink", "the number is too long"));
  return parse;
}

} // namespace

bool isPhoneLink(std::string_view argument) {
  return startsWithNoCase(argument, "tel:") || startsWithNoCase(argument, "callto:");
}

PhoneParse parsePhoneNumber(std::string_view number, std::string_view internationalPrefix) {
  std::string_view s = trimmed(number);
  if (s.empty()) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the number is empty"));
  std::string dial;
  const bool global = s.front() == '+';
  if (global) {
    dial = internationalPrefix;
    s.remove_prefix(1);
  }
  bool anyDigit = false;
  for (char c : s) {
    if (isDigit(c)) {
      dial += c;
      anyDigit = true;
    } else if (!global && (c == '*' || c == '#' || c == ',')) {
      dial += c;
    } else if (!isVisualSeparator(c)) {
      return refused(undiallable(c));
    }
  }
  if (!anyDigit) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the number has no digits"));
  // The loop only checked the characters. An international number is rebuilt from the numbering
  // plan's digits for the text after "+", separators and all.
  if (global) dial = std::string(internationalPrefix) + internationalDigits(s, numberRule());
  return checkedLength({dial, {}});
}

PhoneParse parsePhoneLink(std::string_view link, std::string_view internationalPrefix) {
  std::string_view rest;
  if (startsWithNoCase(link, "tel:")) {
    rest = link.substr(4);
  } else if (startsWithNoCase(link, "callto:")) {
    rest = link.substr(7);
    if (rest.substr(0, 2) == "//") rest.remove_prefix(2);
  } else {
    return refused(QT_TRANSLATE_NOOP("PhoneLink", "it is not a tel: or callto: link"));
  }

  const std::vector<std::string_view> parts = split(rest, ';');
  // Only the number is decoded here. Each parameter is decoded on its own after the split, so an
  // escaped ";" cannot start a parameter.
  const std::optional<std::string> number = percentDecoded(parts.front());
  if (!number) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the link has a broken % escape"));
  PhoneParse parse = parsePhoneNumber(*number, internationalPrefix);
  if (!parse.ok()) return parse;

  bool haveExtension = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::size_t eq = parts[i].find('=');
    // A part without "=" is all name with an empty value. Names are lowered, so "EXT=" counts, and
    // an empty name such as the middle part of "1;;ext=2" refuses the link.
    const std::string name = lower(parts[i].substr(0, eq));
    if (!isParameterName(name)) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the link has a malformed parameter"));
    const std::optional<std::string> value =
        percentDecoded(eq == std::string_view::npos ? std::string_view() : parts[i].substr(eq + 1));
    if (!value) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the link has a broken % escape"));
    if (name != "ext") continue; // phone-context, isub and the like change nothing we dial
    const std::optional<std::string> digits = extensionDigits(*value);
    // A second ext is refused just like a bad one and is never dialled after the first.
    if (!digits || haveExtension) return refused(QT_TRANSLATE_NOOP("PhoneLink", "the extension is not a number"));
    haveExtension = true;
    // The modem waits at a comma before it dials the extension's digits.
    parse.dial += ',' + *digits;
  }
  return checkedLength(parse);
}
