#include "ui/number_filter.h"

#include "platform/desktop/alert_sound.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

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
      filterNumberKey(code);
      if (code == 0) return true;
    }
    return false;
  }
};

// How often each character outside the number characters occurs in `text`.
QHash<QChar, int> refusedCharacters(const QString &text) {
  QHash<QChar, int> counts;
  for (QChar c : text)
    if (!kNumberFieldCharacters.contains(c)) ++counts[c];
  return counts;
}

// Everything else that puts text into the field (an input method, a paste,
// a drop) is checked as a whole change: one that adds any character the
// number characters do not hold is refused whole, with the alert. Text the
// program puts there is shown as it is, and the characters a stored number
// already holds may stay while the user edits the rest.
class NumberValidator : public QValidator {
public:
  explicit NumberValidator(QLineEdit *field) : QValidator(field), field_(field), before_(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { before_ = text; });
  }

  State validate(QString &input, int &) const override {
    // A text set by the program starts a new undo history.
    if (!field_->isUndoAvailable()) return Acceptable;
    const QHash<QChar, int> had = refusedCharacters(before_);
    const QHash<QChar, int> has = refusedCharacters(input);
    for (auto it = has.cbegin(); it != has.cend(); ++it) {
      if (it.value() > had.value(it.key())) {
        playAsteriskSound();
        return Invalid;
      }
    }
    return Acceptable;
  }

private:
  QLineEdit *field_;
  QString before_; // the field's text before the change being checked
};

} // namespace

void filterNumberKey(std::int16_t &code) {
  if (code == 8 || code == 13) return;
  if (code > 0 && kNumberFieldCharacters.contains(QChar(char16_t(code)))) return;
  code = 0;
  playAsteriskSound();
}

QString dialableCharacters(const QString &number) {
  QString out;
  for (QChar c : number)
    if (kDialableCharacters.contains(c)) out.append(c);
  return out;
}

void installNumberFilter(QLineEdit *field) {
  field->installEventFilter(new NumberKeyFilter(field));
  field->setValidator(new NumberValidator(field));
}
