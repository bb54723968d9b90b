#include "dialing/number_filter.h"

#include "dialing/alert_sound.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Typed characters only: navigation and editing keys (arrows, Delete, the
// field's own paste shortcut) carry no text and pass untouched.
class NumberKeyFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Tab carries the text "\t" but is no typed character: like in every
    // other field it moves the focus.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    const QString text = key->text();
    if (text.isEmpty()) return false;
    for (QChar c : text) {
      std::int16_t code = std::int16_t(c.unicode());
      FilterNumberKey(code);
      if (code == 0) return true;
    }
    return false;
  }
};

} // namespace

void FilterNumberKey(std::int16_t &code) {
  if (code == 8 || code == 13) return;
  if (code > 0 && kNumberFieldCharacters.contains(QChar(char16_t(code)))) return;
  code = 0;
  PlayAsteriskSound();
}

QString dialableCharacters(const QString &number) {
  QString out;
  for (QChar c : number)
    if (kDialableCharacters.contains(c)) out.append(c);
  return out;
}

void installNumberFilter(QLineEdit *field) { field->installEventFilter(new NumberKeyFilter(field)); }
