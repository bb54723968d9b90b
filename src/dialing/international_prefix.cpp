#include "dialing/international_prefix.h"

#include "store/data_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

std::string_view trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool isPrefix(std::string_view value) {
  return !value.empty() && value.size() <= 8 &&
         std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string internationalPrefixFrom(std::string_view fileText) {
  std::size_t start = 0;
  while (start <= fileText.size()) {
    std::size_t end = fileText.find('\n', start);
    if (end == std::string_view::npos) end = fileText.size();
    const std::string_view line = trimmed(fileText.substr(start, end - start));
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && trimmed(line.substr(0, eq)) == "InternationalPrefix") {
      const std::string_view value = trimmed(line.substr(eq + 1));
      return std::string(isPrefix(value) ? value : kDefaultInternationalPrefix);
    }
    start = end + 1;
  }
  return std::string(kDefaultInternationalPrefix);
}

std::string internationalPrefix(const QString &privateDataFolder) {
  const QString path = privateDataFolder + kPhoneLinksFileName;
  QByteArray text;
  try {
    const std::optional<DataFile> file = openDataFileForReading(path);
    if (!file) return std::string(kDefaultInternationalPrefix);
    // A key file is a few lines; anything past this is not ours to read.
    text = file->read(0, std::min<qint64>(file->length(), 4096));
  } catch (const DataFileError &e) {
    std::fprintf(stderr, "telvarin: %s\n",
                 qPrintable(QCoreApplication::translate("InternationalPrefix",
                                                        "%1 was not read (%2); the international prefix is %3.")
                                .arg(path, dataFileRefusalText(e.error), QLatin1String(kDefaultInternationalPrefix))));
    return std::string(kDefaultInternationalPrefix);
  }
  return internationalPrefixFrom(std::string_view(text.constData(), std::size_t(text.size())));
}
