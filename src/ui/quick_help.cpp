#include "ui/quick_help.h"

const HelpItem *QuickHelp::show(const QString &key) {
  // Pointer moves come many times a second: within one item nothing is
  // looked up or drawn again.
  if (key == lastHelpKey_) return nullptr;
  lastHelpKey_ = key;
  for (const HelpItem &item : table_)
    if (item.key == key) return &item;
  return nullptr;
}
