#pragma once
// Phone numbers that come from outside the program: a tel: or callto: link
// that a browser or mail program hands over, or a number given with --dial.
// Only a plain phone number becomes something to dial; the result holds
// nothing but the characters the modem is sent.

#include <string>
#include <string_view>

struct PhoneParse {
  std::string dial;    // what to dial, when refusal is empty
  std::string refusal; // why nothing may be dialled
  bool ok() const { return refusal.empty(); }
};

// The longest dial string handed on; a longer one is no phone number.
constexpr std::size_t kLongestDialString = 60;

// True for an argument that names a tel: or callto: link (any capitals).
bool isPhoneLink(std::string_view argument);

// A number as a person writes it: digits with "-", ".", "(", ")" or blanks
// between them, "*", "#" and "," (a pause); a leading "+" becomes
// `internationalPrefix`.
PhoneParse parsePhoneNumber(std::string_view number, std::string_view internationalPrefix);

// A tel: link (RFC 3966) or callto: link: percent escapes decoded, visual
// separators dropped, ";ext=" dialled after a pause, ";phone-context=" and
// other parameters ignored.
PhoneParse parsePhoneLink(std::string_view link, std::string_view internationalPrefix);
