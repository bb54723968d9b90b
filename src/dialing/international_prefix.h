#pragma once
// What a "+" in a phone link dials: the international access prefix, kept in
// the key file PhoneLinks.ini (phone_links_file.h). Without the file, or
// with a value that is not 1 to 8 digits, the prefix is "00".

#include "dialing/phone_links_file.h"

#include <QString>

#include <string>
#include <string_view>

inline constexpr std::string_view kDefaultInternationalPrefix = "00";

// The prefix a key file's text names in a line "InternationalPrefix=...".
std::string internationalPrefixFrom(std::string_view fileText);

// The prefix of the key file in `privateDataFolder`.
std::string internationalPrefix(const QString &privateDataFolder);
