#include "dialing/number_match.h"

#include <algorithm>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The field up to its character 0: what follows is left over from an older
// value, never shown.
std::string_view field(std::string_view stored) { return stored.substr(0, stored.find('\0')); }

// A stored field is Windows-1252; the rule reads UTF-8. A number holds no
// byte above 127, so a text that does is no number to the rule.
bool isPlainAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<NumberIdentity> identityOf(std::string_view text, std::string_view country, const NumberRule *rule) {
  if (!rule || !isPlainAscii(text)) return std::nullopt;
  return rule->identity(text, country);
}

bool extensionsAgree(const NumberIdentity &a, const NumberIdentity &b) {
  return a.extension.empty() || b.extension.empty() || a.extension == b.extension;
}

} // namespace

std::string numberDigits(std::string_view number) {
  std::string digits;
  for (char c : number)
    if (isDigit(c)) digits += c;
  return digits;
}

bool sameNumber(std::string_view a, std::string_view b, std::string_view country, const NumberRule *rule) {
  a = field(a);
  b = field(b);
  const std::optional<NumberIdentity> first = identityOf(a, country, rule);
  const std::optional<NumberIdentity> second = first ? identityOf(b, country, rule) : std::nullopt;
  if (first && second) return first->international == second->international && extensionsAgree(*first, *second);
  const std::string digits = numberDigits(a);
  return !digits.empty() && digits == numberDigits(b);
}

bool isNumberSearchText(std::string_view text) {
  bool anyDigit = false;
  for (char c : text) {
    if (isDigit(c)) anyDigit = true;
    else if (c != '+' && c != '-' && c != '(' && c != ')' && c != '.' && c != '/' && c != ' ') return false;
  }
  return anyDigit;
}

NumberSearch::NumberSearch(std::string_view typed, std::string_view country, const NumberRule *rule)
    : digits_(numberDigits(typed)), country_(country), rule_(rule), typed_(identityOf(typed, country, rule)) {}

bool NumberSearch::matches(std::string_view stored) const {
  stored = field(stored);
  const std::string storedDigits = numberDigits(stored);
  if (!digits_.empty() && storedDigits.find(digits_) != std::string::npos) return true;
  // Every way of writing a line holds its national digits in a row, so only
  // a number that does is worth the rule's closer look.
  if (!typed_ || typed_->national.empty() || storedDigits.find(typed_->national) == std::string::npos) return false;
  const std::optional<NumberIdentity> line = identityOf(stored, country_, rule_);
  if (!line) return false;
  if (!typed_->extension.empty())
    return line->international == typed_->international && line->extension == typed_->extension;
  return line->international.starts_with(typed_->international);
}
