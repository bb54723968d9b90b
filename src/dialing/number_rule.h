#pragma once
// Which telephone line a number as a person wrote it stands for, by the
// numbering plans of the world's countries: "+44 20 7946 0018",
// "020 7946 0018" written in the United Kingdom, "0044 20 7946-0018" and a
// caller ID of "02079460018" are one line. The plans come from
// libphonenumber, which maps ICU and protobuf and reads its tables at first
// use: it lives in a module loaded at the first number the program asks
// about (numbers_module.h), and every caller has a plain fallback for a
// program whose module is missing.

#include <optional>
#include <string>
#include <string_view>

struct NumberIdentity {
  std::string international; // E.164, "+442079460018"
  std::string national;      // the national significant digits, "2079460018"
  std::string extension;     // digits, empty for none
  std::string shown;         // as the user's country writes it: "020 7946 0018"
  bool operator==(const NumberIdentity &) const = default;
};

class NumberRule {
public:
  virtual ~NumberRule() = default;
  // The line `text` names when it is written in `country` (two letters of
  // ISO 3166, "GB"), or nothing when it names none there: too short, too
  // long, letters, a service code. A number with a leading "+" or an
  // international access prefix is read the same in every country.
  virtual std::optional<NumberIdentity> identity(std::string_view text, std::string_view country) const = 0;
};

// The rule from the numbers module, loaded on the first call; null when the
// module cannot be loaded (said once on the standard error), when callers
// use their fallback.
const NumberRule *numberRule();
