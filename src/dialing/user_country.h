#pragma once
// The country whose numbering plan a number written without a country code
// belongs to: "020 7946 0018" is a London number in the United Kingdom. Two
// letters of ISO 3166 in a line "Country=GB" of PhoneLinks.ini; without one,
// the country of the desktop's locale; empty when neither names one, when
// only numbers written with their country code are known as lines.

#include <QString>

#include <string>
#include <string_view>

// Two letters, either case, given in capitals; nothing else is a country.
std::string countryCode(std::string_view text);

// The country a key file's text names, or `fallback` when it names none.
std::string userCountryFrom(std::string_view fileText, std::string_view fallback);

// The country of the desktop's locale, or empty.
std::string localeCountry();

// The user's country from the key file in `privateDataFolder`.
std::string userCountry(const QString &privateDataFolder);
