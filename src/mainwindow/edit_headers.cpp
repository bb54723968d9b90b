// The column headers are the handles of whole groups: a left click names and
// styles the group, another button picks a different group for the column,
// a header dropped on another exchanges the two columns' groups, and one
// dropped on the Trash clears its group.

#include "groups/group_name_form.h"
#include "groups/header_record.h"
#include "groups/pick_group.h"
#include "groups/whole_group.h"
#include "mainwindow/edit.h"
#include "platform/twips.h"
#include "store/group_files.h"
#include "ui/colours.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"
#include "ui/window_frame.h"

#include <QFrame>

void Edit::showHeader(int column, const HeaderView &h) {
  PointerLabel *head = headers_[column - 1];
  head->setText(h.caption);
  QFont f = head->font();
  f.setBold(h.bold);
  f.setItalic(h.italic);
  head->setFont(f);
  QPalette p = head->palette();
  p.setColor(QPalette::Window, toQColor(h.colour));
  p.setColor(QPalette::WindowText, Qt::black);
  head->setPalette(p);
}

HeaderView Edit::shownHeader(int column) const {
  const PointerLabel *head = headers_[column - 1];
  HeaderView h;
  h.caption = head->text();
  h.bold = head->font().bold();
  h.italic = head->font().italic();
  h.colour = fromQColor(head->palette().color(QPalette::Window));
  return h;
}

void Edit::headerReleased(int column, int button) {
  const int group = session_.columnGroups[column - 1];
  GroupNameRecord working = headerRecord(shownHeader(column));
  if (button == Qt::LeftButton) {
    GroupNameForm form(working, this);
    // Over the column, level with the window's top, frames counted.
    windowframe::moveOuterTo(form,
                             windowframe::outerTopLeft(*this) +
                                 Twips::toPixels(QPoint(layout_.columnFrame[column - 1].left(), 0)),
                             windowframe::likelyOf(*this));
    form.exec();
    showHeader(column, headerAfterEdit(working));
  }
  writeGroupName(session_.currentDataFolder, group, working);
  if (button == Qt::LeftButton) return;
  const std::optional<int> picked = OpenPicker(column);
  if (!picked) return;
  session_.columnGroups[column - 1] = std::int16_t(*picked);
  ClearHighlight();
  LoadColumns();
}

std::optional<int> Edit::OpenPicker(int column) {
  PickGroup picker(session_, drag_, column, windowframe::outerTopLeft(*this), this);
  hide();
  picker.exec();
  show();
  return picker.chosen();
}

void Edit::headerDropped(int column, QWidget *source) {
  // Only the headers of this window are dragged onto headers.
  if (!qobject_cast<PointerLabel *>(source) || qobject_cast<SlotLabel *>(source) || source->window() != this) return;
  SwapColumns(column);
}

void Edit::SwapColumns(int column) {
  if (!swapColumns(session_.columnGroups, column, drag_.kind)) return;
  LoadColumns();
}

void Edit::ClearGroup(int column) {
  ClearHighlight();
  showHeader(column, HeaderView{QStringLiteral("Untitled Group"), kWhite, false, false});
  clearGroup(session_.currentDataFolder, session_.columnGroups[column - 1]);
  LoadColumns();
}
