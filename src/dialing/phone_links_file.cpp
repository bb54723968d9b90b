/*
 * Reads and sets single "Key=value" entries of PhoneLinks.ini in the private data folder.
 * phoneLinksValue and withPhoneLinksValue work on text alone: they split lines at '\n' and trim
 * blanks, tabs and "\r" around key and value. phoneLinksText reads at most 4096 bytes of the file.
 * writePhoneLinksValue reads the old text, sets the key in it and replaces the file atomically.
 */
#include "dialing/phone_links_file.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <algorithm>

namespace {

std::string_view trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

} // namespace

std::optional<std::string> phoneLinksValue(std::string_view fileText, std::string_view key) {
  std::size_t start = 0;
  // With "<=", a last line without '\n' is still read; an empty text is one empty line and gives
  // nothing.
  while (start <= fileText.size()) {
    std::size_t end = fileText.find('\n', start);
    if (end == std::string_view::npos) end = fileText.size();
    const std::string_view line = trimmed(fileText.substr(start, end - start));
    const std::size_t eq = line.find('=');
    // Keys match exactly, capitals included, and the first matching line wins.
    if (eq != std::string_view::npos && trimmed(line.substr(0, eq)) == key)
      return std::string(trimmed(line.substr(eq + 1)));
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> phoneLinksText(const QString &privateDataFolder, QString &why) {
  const QString path = privateDataFolder + kPhoneLinksFileName;
  try {
    const std::optional<DataFile> file = openDataFileForReading(path);
    // No file reads as empty text, the same as an empty file.
    if (!file) return std::string();
    // A key file is a few lines; anything past this is not ours to read.
    const QByteArray text = file->read(0, std::min<qint64>(file->length(), 4096));
    return text.toStdString();
  } catch (const DataFileError &e) {
    why = dataFileRefusalText(e.error);
    return std::nullopt;
  }
}

std::string withPhoneLinksValue(std::string_view fileText, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + "=" + std::string(value);
  std::size_t start = 0;
  while (start < fileText.size()) {
    std::size_t end = fileText.find('\n', start);
    if (end == std::string_view::npos) end = fileText.size();
    std::string_view text = fileText.substr(start, end - start);
    const bool cr = !text.empty() && text.back() == '\r';
    const std::string_view trimmedLine = trimmed(text);
    const std::size_t eq = trimmedLine.find('=');
    if (eq != std::string_view::npos && trimmed(trimmedLine.substr(0, eq)) == key)
      return std::string(fileText.substr(0, start)) + line + (cr ? "\r" : "") + std::string(fileText.substr(end));
    start = end + 1;
  }
  std::string out(fileText);
  // A last line without '\n' gets one first: setting B to 2 in "A=1" gives "A=1\nB=2\n".
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out + line + "\n";
}

void writePhoneLinksValue(const QString &privateDataFolder, std::string_view key, std::string_view value) {
  const QString path = privateDataFolder + kPhoneLinksFileName;
  const std::optional<QByteArray> old = readDataFileIfPresent(path, 4096);
  const std::string text = withPhoneLinksValue(
      old ? std::string_view(old->constData(), std::size_t(old->size())) : std::string_view(), key, value);
  replaceFileAtomically(path, QByteArray::fromStdString(text), FileSharing::Private);
}
