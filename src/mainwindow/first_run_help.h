#pragma once
// The main window's help panel on a first run: while its columns show no
// contact, the panel's own help tells how to begin (add a contact, import,
// choose a key or edge and the way to dial) instead of staying blank.

#include "ui/slot_label.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace firstrunhelp {

inline bool showsNoContact(const QWidget &mainWindow) {
  for (const SlotLabel *slot : mainWindow.findChildren<SlotLabel *>())
    if (slot->column() <= 3 && !slot->isEmptySlot()) return false;
  return true;
}

// The help to show for `key`: the panel's own help is the first run's while
// there is no contact.
inline QString keyFor(const QString &key, const QWidget &mainWindow) {
  return key == QLatin1String("h") && showsNoContact(mainWindow) ? QStringLiteral("start") : key;
}

// After the columns were filled or a contact saved: the help to show, or
// nothing to leave the panel as it is. The first run's help comes on a
// blank panel and goes with the first contact.
inline std::optional<QString> keyAfterChange(const QString &shown, const QWidget &mainWindow) {
  if (shown == QLatin1String("start") || (shown.isEmpty() && showsNoContact(mainWindow))) return QStringLiteral("h");
  return std::nullopt;
}

} // namespace firstrunhelp
