#pragma once
// When two numbers are one line, and when a stored number is what a search
// for digits asks for: the one rule for both, by the numbering plans
// (number_rule.h) when the module is there, by the digits alone when not.

#include "dialing/number_rule.h"

#include <optional>
#include <string>
#include <string_view>

// The digits of a number, in order; everything else is formatting.
std::string numberDigits(std::string_view number);

// Whether `a` and `b`, as written in `country`, reach one line. A number
// without an extension is the line of every extension on it. Without a
// rule, or for a text the rule does not know as a number, the digits alone
// decide.
bool sameNumber(std::string_view a, std::string_view b, std::string_view country, const NumberRule *rule);

// A search by what a person typed: "7946" finds every number holding those
// digits in a row as stored; a whole or leading part of a number finds it
// however either is written ("+44 20 7946" finds "020 7946 0018" in the
// United Kingdom).
class NumberSearch {
public:
  NumberSearch(std::string_view typed, std::string_view country, const NumberRule *rule);
  // `stored` as the field holds it: up to a character 0, padding and all.
  bool matches(std::string_view stored) const;

private:
  std::string digits_;
  std::string country_;
  const NumberRule *rule_;
  std::optional<NumberIdentity> typed_;
};

// Whether a search text asks for a number: digits with the characters
// numbers are written with ("+", "-", "(", ")", ".", "/", blanks), and no
// other.
bool isNumberSearchText(std::string_view text);
