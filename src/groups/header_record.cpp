#include "groups/header_record.h"

#include "store/ansi_text.h"

GroupNameRecord headerRecord(const HeaderView &shown) {
  GroupNameRecord r;
  r.name = ansi::padded(shown.caption);
  r.bold = shown.bold ? 1 : 0;
  r.italic = shown.italic ? 1 : 0;
  r.colour = shown.colour;
  return r;
}

HeaderView headerAfterEdit(const GroupNameRecord &record) {
  HeaderView h;
  h.caption = ansi::shownText(record.name).trimmed();
  h.colour = record.colour;
  h.bold = record.bold != 0;
  h.italic = record.italic != 0;
  return h;
}
