#include "store/field_text.h"

#include <algorithm>

namespace {
const std::array<char16_t, ansi::kFieldWidth> kBlankChars = [] {
  std::array<char16_t, ansi::kFieldWidth> a;
  a.fill(u' ');
  return a;
}();
} // namespace

FieldText::FieldText(QStringView text) : size_(std::uint8_t(std::min<qsizetype>(text.size(), ansi::kFieldWidth))) {
  std::copy_n(text.utf16(), size_, chars_.begin());
}

void FieldText::setStored(const char *bytes) {
  if (bytes[0] == ' ' && ansi::isBlankField(bytes)) { // a filled field seldom starts blank
    size_ = kBlank;
    return;
  }
  size_ = ansi::kFieldWidth;
  ansi::decodeField(chars_.data(), bytes);
}

QStringView FieldText::view() const {
  return size_ == kBlank ? QStringView(kBlankChars.data(), ansi::kFieldWidth) : QStringView(chars_.data(), size_);
}
