#pragma once
// The main window's help panel on a first run: while its columns show no
// contact, the panel's own help tells how to begin (add a contact, import,
// choose a key or edge and the way to dial) instead of staying blank.

#include "ui/help_panel.h"
#include "ui/slot_label.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace firstrunhelp {

inline bool showsNoContact(const QWidget &mainWindow) {
  for (const SlotLabel *slot : mainWindow.findChildren<SlotLabel *>())
    if (slot->column() <= 3 && !slot->isEmptySlot()) return false;
  return true;
}

// After the columns were filled or a contact saved: the panel's own help is
// the first run's while there is no contact, and the first run's help comes
// on a blank panel and goes with the first contact.
inline void follow(HelpPanel &panel, const QWidget &mainWindow) {
  const QString own = showsNoContact(mainWindow) ? QStringLiteral("start") : QStringLiteral("h");
  for (QWidget *part :
       {static_cast<QWidget *>(&panel), static_cast<QWidget *>(panel.heading()), static_cast<QWidget *>(panel.body())})
    panel.hook(part, own);
  const QString shown = panel.lastHelpKey();
  if (shown == QLatin1String("start") || (shown.isEmpty() && own == QLatin1String("start"))) panel.showHelp(own);
}

} // namespace firstrunhelp
