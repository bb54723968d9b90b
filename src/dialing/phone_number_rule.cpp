#include "dialing/phone_number_rule.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

// Longer than any number a person writes: a field of 60 characters holds
// one, so anything past this is not a number and is not handed to the
// library at all.
constexpr std::size_t kLongestNumberText = 120;

bool isCountryCode(std::string_view country) {
  return country.size() == 2 &&
         std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

class PhoneNumberRule : public NumberRule {
public:
  std::optional<NumberIdentity> identity(std::string_view text, std::string_view country) const override {
    if (text.size() > kLongestNumberText) return std::nullopt;
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    // "ZZ" is the library's unknown region: only numbers in international
    // form are read then.
    const std::string region = isCountryCode(country) ? std::string(country) : std::string("ZZ");
    PhoneNumber number;
    if (util.Parse(std::string(text), region, &number) != PhoneNumberUtil::NO_PARSING_ERROR) return std::nullopt;
    if (!util.IsPossibleNumber(number)) return std::nullopt;
    NumberIdentity id;
    util.Format(number, PhoneNumberUtil::E164, &id.international);
    util.GetNationalSignificantNumber(number, &id.national);
    id.extension = number.extension();
    std::string numberRegion;
    util.GetRegionCodeForNumber(number, &numberRegion);
    // Formatted without the extension, which the caller writes its own way.
    PhoneNumber line = number;
    line.clear_extension();
    util.Format(line, numberRegion == region ? PhoneNumberUtil::NATIONAL : PhoneNumberUtil::INTERNATIONAL, &id.shown);
    return id;
  }
};

} // namespace

const NumberRule &phoneNumberRule() {
  static const PhoneNumberRule rule;
  return rule;
}
