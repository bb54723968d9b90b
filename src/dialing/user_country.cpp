/*
 * Finds the user's country as two capital letters: the Country line of the key file when it holds
 * a valid code, else the desktop locale's territory, else empty. userCountry reads the file, and
 * when it cannot, writes the reason to standard error and uses the locale. userCountryFrom works
 * on text alone, so it can be tried without a file.
 */
#include "dialing/user_country.h"

#include "dialing/phone_links_file.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <optional>

std::string countryCode(std::string_view text) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (text.size() != 2 || !letter(text[0]) || !letter(text[1])) return {};
  std::string code(text);
  for (char &c : code)
    if (c >= 'a') c = char(c - 'a' + 'A');
  return code;
}

std::string userCountryFrom(std::string_view fileText, std::string_view fallback) {
  const std::optional<std::string> value = phoneLinksValue(fileText, "Country");
  const std::string code = value ? countryCode(*value) : std::string();
  return code.empty() ? std::string(fallback) : code;
}

std::string localeCountry() {
  const QLocale locale = QLocale::system();
  if (locale.territory() == QLocale::AnyTerritory) return {};
  return countryCode(QLocale::territoryToCode(locale.territory()).toStdString());
}

std::string userCountry(const QString &privateDataFolder) {
  QString why;
  const std::optional<std::string> text = phoneLinksText(privateDataFolder, why);
  if (!text) {
    std::fprintf(
        stderr, "telvarin: %s\n",
        qPrintable(QCoreApplication::translate("UserCountry", "%1 was not read (%2); numbers are read as the desktop's "
                                                              "locale writes them.")
                       .arg(privateDataFolder + kPhoneLinksFileName, why)));
    return localeCountry();
  }
  return userCountryFrom(*text, localeCountry());
}
