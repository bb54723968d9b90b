#pragma once
// PhoneLinks.ini, the small key file of our own in the private data folder
// that holds what Dial.ini, a fixed record of 42 bytes, has no room for:
// lines of "Key=value", blanks around either ignored, other lines skipped.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

inline const QString kPhoneLinksFileName = QStringLiteral("PhoneLinks.ini");

// The value of the first line naming `key` in a key file's text.
std::optional<std::string> phoneLinksValue(std::string_view fileText, std::string_view key);

// The text of the key file in `privateDataFolder`: empty when there is
// none. Anything but a regular file is not read: nothing, with `why` saying
// so for the caller's message.
std::optional<std::string> phoneLinksText(const QString &privateDataFolder, QString &why);

// The key file's text with `key` set to `value`: the first line naming it
// changed, or a line added at the end. Every other line stays as it was.
std::string withPhoneLinksValue(std::string_view fileText, std::string_view key, std::string_view value);

// Sets `key` in the key file in `privateDataFolder`, which is replaced as a
// whole (store/atomic_file.h). Failures throw DataFileError.
void writePhoneLinksValue(const QString &privateDataFolder, std::string_view key, std::string_view value);
