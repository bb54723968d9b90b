#include "ui/accessible.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include "ui/slot_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include <array>

namespace {

// A name slot reads as an item of its column: the contact's name, then its
// row, number and email, which the slot shows only while pointed at.
class SlotAccessible : public QAccessibleWidget {
public:
  explicit SlotAccessible(SlotLabel *slot) : QAccessibleWidget(slot, QAccessible::ListItem) {}

  QString text(QAccessible::Text t) const override {
    const auto *slot = static_cast<const SlotLabel *>(widget());
    if (t == QAccessible::Name) {
      if (!slot->accessibleName().isEmpty()) return slot->accessibleName();
      return slot->isEmptySlot() ? QCoreApplication::translate("Accessible", "Empty") : slot->text();
    }
    if (t == QAccessible::Description) return slotDescription(*slot);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const auto *slot = static_cast<const SlotLabel *>(widget());
    s.selectable = true;
    s.focusable = true;
    s.selected = slot->isKeyboardCurrent();
    // The main window's slots never take the focus: the keyboard's slot is
    // the focused one. The editor's entries take it as controls do.
    s.focused = slot->column() <= 3 ? slot->isKeyboardCurrent() && slot->window()->isActiveWindow() : slot->hasFocus();
    return s;
  }

private:
  static QString slotDescription(const SlotLabel &slot) {
    // Lists 1 to 3 are the main window's columns; the editor's entries are another list.
    QString text =
        slot.column() <= 3
            ? QCoreApplication::translate("Accessible", "Column %1, row %2").arg(slot.column()).arg(slot.index() + 1)
            : QCoreApplication::translate("Accessible", "Entry %1").arg(slot.index() + 1);
    if (slot.isEmptySlot()) return text;
    const QString tag = slot.tag();
    const qsizetype zero = tag.indexOf(QChar(0));
    const QString number = zero < 0 ? tag : tag.left(zero);
    const QString email = zero < 0 ? QString() : tag.mid(zero + 1);
    text += number.isEmpty() ? QCoreApplication::translate("Accessible", ", no number")
                             : QCoreApplication::translate("Accessible", ", number %1").arg(number);
    text += email.isEmpty() ? QCoreApplication::translate("Accessible", ", no email")
                            : QCoreApplication::translate("Accessible", ", email %1").arg(email);
    return text;
  }
};

// A control the program reads as a list, or as an item of one, though Qt
// sees a plain frame or label.
const char *const kListRole = "accessibleListRole"; // "list" or "item"
const char *const kKeyboardItem = "accessibleKeyboardItem";

class ListPartAccessible : public QAccessibleWidget {
public:
  ListPartAccessible(QWidget *w, bool item) : QAccessibleWidget(w, item ? QAccessible::ListItem : QAccessible::List) {}

  QString text(QAccessible::Text t) const override {
    // An item that shows words of its own reads them unless it was named.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (const auto *label = qobject_cast<const QLabel *>(widget())) return label->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (role() != QAccessible::ListItem) return s;
    const bool current = widget()->property(kKeyboardItem).toBool();
    s.selectable = true;
    s.focusable = true;
    s.selected = current;
    s.focused = current && widget()->window()->isActiveWindow();
    return s;
  }
};

// A window's focus holder takes the focus after a button acted, and a
// window opens with it: a screen reader names it after its window, so the
// user hears where the focus is.
class FocusHolderAccessible : public QAccessibleWidget {
public:
  explicit FocusHolderAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    const QWidget *window = widget()->window();
    return window->accessibleName().isEmpty() ? window->windowTitle().trimmed() : window->accessibleName();
  }
};

// The main window is a plain top-level widget, which reads as a "filler"
// panel unless it is told to be a window; dialogs have their role already.
QAccessibleInterface *programRoles(const QString &className, QObject *object) {
  auto *widget = qobject_cast<QWidget *>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("SlotLabel")) return new SlotAccessible(static_cast<SlotLabel *>(widget));
  const QString listRole = widget->property(kListRole).toString();
  if (!listRole.isEmpty()) return new ListPartAccessible(widget, listRole == QLatin1String("item"));
  if (widget->objectName() == QLatin1String("Holdfocus")) return new FocusHolderAccessible(widget);
  // A notice reads as a notification, which screen readers read out when it
  // comes into view; its name is what it says.
  if (className == QLatin1String("NoticeLabel")) return new QAccessibleWidget(widget, QAccessible::Notification);
  if (className == QLatin1String("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

} // namespace

namespace accessible {

void installRoles() {
  // A factory installed later is asked first; asked again, it stays where it is.
  QAccessible::removeFactory(programRoles);
  QAccessible::installFactory(programRoles);
}

void describe(QWidget *control, const QString &name, const QString &description) {
  control->setAccessibleName(name);
  if (!description.isNull()) control->setAccessibleDescription(description);
}

void makeList(QWidget *list, const QString &name) {
  list->setProperty(kListRole, QStringLiteral("list"));
  list->setAccessibleName(name);
}

void makeListItem(QWidget *item) { item->setProperty(kListRole, QStringLiteral("item")); }

void markKeyboardItem(QWidget *item, bool on) { item->setProperty(kKeyboardItem, on); }

void nameScrollBars(QAbstractScrollArea *area, const QString &what) {
  const QString name = QCoreApplication::translate("Accessible", "%1 scroll bar").arg(what);
  area->verticalScrollBar()->setAccessibleName(name);
  area->horizontalScrollBar()->setAccessibleName(name);
}

QString paletteColourName(int index) {
  //: A colour of the highlight palette, as a screen reader speaks it.
  static const std::array<const char *, 15> names = {
      QT_TRANSLATE_NOOP("Accessible", "white"),        QT_TRANSLATE_NOOP("Accessible", "light red"),
      QT_TRANSLATE_NOOP("Accessible", "light orange"), QT_TRANSLATE_NOOP("Accessible", "light green"),
      QT_TRANSLATE_NOOP("Accessible", "light grey"),   QT_TRANSLATE_NOOP("Accessible", "salmon red"),
      QT_TRANSLATE_NOOP("Accessible", "light yellow"), QT_TRANSLATE_NOOP("Accessible", "green"),
      QT_TRANSLATE_NOOP("Accessible", "grey"),         QT_TRANSLATE_NOOP("Accessible", "red"),
      QT_TRANSLATE_NOOP("Accessible", "yellow"),       QT_TRANSLATE_NOOP("Accessible", "bright green"),
      QT_TRANSLATE_NOOP("Accessible", "light cyan"),   QT_TRANSLATE_NOOP("Accessible", "light blue"),
      QT_TRANSLATE_NOOP("Accessible", "blue")};
  return index >= 0 && index < int(names.size()) ? QCoreApplication::translate("Accessible", names[index]) : QString();
}

QString colourChoice(int index, bool chosen) {
  QString text = QCoreApplication::translate("Accessible", "Colour: %1").arg(paletteColourName(index));
  if (chosen) text += QCoreApplication::translate("Accessible", ", chosen");
  return text;
}

void announceFocus(QWidget *control) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent focus(control, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

} // namespace accessible
