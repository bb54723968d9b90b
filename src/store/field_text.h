#pragma once
// A text field of a record, held in place. A contact record has 78 of them;
// as separate strings each would cost an allocation on every read, and a
// record is read whole each time a contact is opened, moved or saved.

#include "store/ansi_text.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

class FieldText {
public:
  // A blank field, as a new record holds: all spaces.
  FieldText() = default;
  // Text beyond the field's width is cut off here, as it would be when written.
  FieldText(QStringView text);                                     // NOLINT: a field takes any text it is given
  FieldText(const QString &text) : FieldText(QStringView(text)) {} // NOLINT

  // Takes the field's stored bytes. Inline: a record is 78 of these in a row.
  void setStored(const char *bytes) {
    if (bytes[0] == ' ' && ansi::isBlankField(bytes)) { // a filled field seldom starts blank
      size_ = kBlank;
      return;
    }
    size_ = ansi::kFieldWidth;
    ansi::decodeField(chars_.data(), bytes);
  }

  QStringView view() const;
  QString toString() const { return view().toString(); }
  operator QString() const { return toString(); } // NOLINT: callers read fields as strings

  QString trimmed() const { return view().trimmed().toString(); }
  qsizetype size() const { return view().size(); }
  bool isEmpty() const { return size() == 0; }

  friend bool operator==(const FieldText &a, const FieldText &b) { return a.view() == b.view(); }
  friend bool operator==(const FieldText &a, const QString &b) { return a.view() == QStringView(b); }
  friend bool operator==(const FieldText &a, QStringView b) { return a.view() == b; }

private:
  // Most fields of a record are blank; a blank one is marked so, which
  // keeps making a record as cheap as the few fields it fills.
  static constexpr std::uint8_t kBlank = 0xFF;
  std::uint8_t size_ = kBlank;
  std::array<char16_t, ansi::kFieldWidth> chars_; // the first size_ hold the text
};
