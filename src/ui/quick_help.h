#pragma once
// The quick-help rule shared by the three help panels: a control passes its
// help key on every pointer move; the panel changes only when the key is
// not the one it shows already, and an unknown key leaves it as it is.

#include <QString>

#include <vector>

struct HelpItem {
  QString key;
  QString heading;
  QString body; // line breaks as CR LF
};
using HelpTable = std::vector<HelpItem>;

class QuickHelp {
public:
  explicit QuickHelp(const HelpTable &table) : table_(table) {}

  // The item the panel must now show, or null when it stays as it is.
  const HelpItem *show(const QString &key);
  const QString &lastHelpKey() const { return lastHelpKey_; }
  const HelpTable &table() const { return table_; }

private:
  const HelpTable &table_;
  QString lastHelpKey_;
};
