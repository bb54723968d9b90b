/*
 * Builds a field from text, keeping at most the field's width of characters; a blank field views
 * one shared row of spaces.
 */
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

QStringView FieldText::view() const {
  return size_ == kBlank ? QStringView(kBlankChars.data(), ansi::kFieldWidth) : QStringView(chars_.data(), size_);
}
