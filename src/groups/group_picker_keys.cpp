#include "groups/group_picker.h"

#include "groups/group_picker_layout.h"
#include "platform/desktop/alert_sound.h"
#include "ui/accessible.h"
#include "ui/grid_keys.h"
#include "ui/pointer_label.h"

#include <QAbstractButton>
#include <QKeyEvent>

void GroupPicker::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  constexpr GridShape grid{grouppickerlayout::kRowsPerColumn, kGroupCount / grouppickerlayout::kRowsPerColumn};
  if (std::optional<int> to = gridStep(grid, hoverItem_, key)) {
    // The first key lands on the group the column shows now.
    // For a contact, on the first group it can go to.
    if (hoverItem_ < 0) to = column_ > 0 ? session_.columnGroups[column_ - 1] : firstFreeItem();
    // The same routine as the pointer's: highlight and help text.
    if (hoverItem_ >= 0) accessible::markKeyboardItem(items_[hoverItem_], false);
    itemMoved(*to, Qt::NoButton, QPointF());
    accessible::markKeyboardItem(items_[*to], true);
    accessible::announceFocus(items_[*to]);
    return;
  }
  const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // A button with the focus keeps its own Enter and Space.
  if (choose && hoverItem_ >= 0 && !qobject_cast<QAbstractButton *>(focusWidget())) {
    if (isRefused(hoverItem_)) {
      playAsteriskSound();
      return;
    }
    itemReleased(hoverItem_, Qt::LeftButton, QPointF(1, 1));
    return;
  }
  QDialog::keyPressEvent(event);
}
