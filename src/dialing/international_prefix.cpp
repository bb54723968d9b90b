/*
 * Reads the international prefix from the key file's text through phoneLinksValue and checks it
 * before use. An unreadable file or a value that fails the check yields
 * kDefaultInternationalPrefix; only the unreadable file is reported on stderr.
 */
#include "dialing/international_prefix.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Only 1 to 8 ASCII digits pass: "011" is kept, while "+44", "" or "123456789" fall back.
bool isPrefix(std::string_view value) {
  return !value.empty() && value.size() <= 8 &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string internationalPrefixFrom(std::string_view fileText) {
  const std::optional<std::string> value = phoneLinksValue(fileText, "InternationalPrefix");
  return std::string(value && isPrefix(*value) ? std::string_view(*value) : kDefaultInternationalPrefix);
}

std::string internationalPrefix(const QString &privateDataFolder) {
  QString why;
  const std::optional<std::string> text = phoneLinksText(privateDataFolder, why);
  // `why` carries the reason phoneLinksText gave, printed in the line.
  if (!text) {
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(
            QCoreApplication::translate("InternationalPrefix", "%1 was not read (%2); the international prefix is %3.")
                .arg(privateDataFolder + kPhoneLinksFileName, why, QLatin1String(kDefaultInternationalPrefix))));
    return std::string(kDefaultInternationalPrefix);
  }
  return internationalPrefixFrom(*text);
}
