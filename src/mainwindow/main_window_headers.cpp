// The column headers are the handles of whole groups: a left click names and
// styles the group, another button picks a different group for the column,
// a header dropped on another exchanges the two columns' groups, and one
// dropped on the Trash clears its group.

#include "groups/group_name_form.h"
#include "groups/group_picker.h"
#include "groups/header_record.h"
#include "groups/whole_group.h"
#include "mainwindow/main_window.h"
#include "platform/desktop/twips.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/save_failure.h"
#include "ui/caption_clock.h"
#include "ui/colours.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMessageBox>

void MainWindow::showHeader(int column, const HeaderView &h) {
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

HeaderView MainWindow::shownHeader(int column) const {
  const PointerLabel *head = headers_[column - 1];
  HeaderView h;
  h.caption = head->text();
  h.bold = head->font().bold();
  h.italic = head->font().italic();
  h.colour = fromQColor(head->palette().color(QPalette::Window));
  return h;
}

void MainWindow::headerReleased(int column, int button) {
  if (button == Qt::LeftButton) {
    editHeader(column);
    return;
  }
  const std::optional<int> picked = openPicker(column);
  if (!picked) return;
  session_.columnGroups[column - 1] = std::int16_t(*picked);
  clearHighlight();
  loadColumns();
}

void MainWindow::editHeader(int column) {
  const HeaderView shown = shownHeader(column);
  GroupNameRecord working = headerRecord(shown);
  const GroupNameRecord before = working;
  GroupNameForm form(working, this);
  // Over the column, level with the window's top, frames counted.
  windowframe::moveOuterTo(
      form, windowframe::outerTopLeft(*this) + Twips::toPixels(QPoint(layout_.columnFrame[column - 1].left(), 0)),
      windowframe::likelyOf(*this));
  form.exec();
  // Only what the user changed is written: a look at the editor must not
  // write an old name over another copy's new one.
  if (working == before) return;
  try {
    if (writeShownGroupName(session_.currentDataFolder, session_.columnGroups[column - 1], shown, working) ==
        HeaderWrite::ChangedOnDisk) {
      staleColumns(QCoreApplication::translate("MainWindowHeaders", "The group's name was not changed."));
      return;
    }
  } catch (const DataFileError &e) {
    QMessageBox::warning(
        this, ProgramTitle,
        saveFailureMessage(e, QCoreApplication::translate("MainWindowHeaders", "The group's name was not changed.")));
    loadColumns();
    return;
  }
  showHeader(column, headerAfterEdit(working));
}

std::optional<int> MainWindow::openPicker(int column) {
  GroupPicker picker(session_, drag_, column, windowframe::outerTopLeft(*this), this);
  hide();
  picker.exec();
  show();
  return picker.chosen();
}

std::optional<int> MainWindow::pickGroupForContact(QWidget &over) {
  GroupPicker picker(session_, drag_, GroupPicker::ForContact{}, windowframe::outerTopLeft(over), &over);
  picker.exec();
  return picker.chosen();
}

void MainWindow::headerDropped(int column, QWidget *source) {
  // Only the headers of this window are dragged onto headers.
  if (!qobject_cast<PointerLabel *>(source) || qobject_cast<SlotLabel *>(source) || source->window() != this) return;
  swapColumnGroups(column);
}

void MainWindow::swapColumnGroups(int column) {
  if (!swapColumns(session_.columnGroups, column, drag_.kind)) return;
  loadColumns();
}

void MainWindow::clearColumnGroup(int column) {
  clearHighlight();
  const QString folder = session_.currentDataFolder;
  const int group = session_.columnGroups[column - 1];
  try {
    bool stale = false;
    {
      // Clearing what the column no longer shows would delete another copy's work.
      DataSetLock lock(folder, LockMode::Exclusive);
      stale = !columnMatchesDisk(column);
      if (!stale) clearGroup(folder, group);
    }
    if (stale) {
      staleColumns(QCoreApplication::translate("MainWindowHeaders", "The group was not cleared."));
      return;
    }
  } catch (const DataFileError &e) {
    QMessageBox::warning(
        this, ProgramTitle,
        saveFailureMessage(e, QCoreApplication::translate("MainWindowHeaders", "The group was not cleared.")));
  }
  loadColumns();
}

bool MainWindow::columnMatchesDisk(int column) const {
  const std::array<ColumnView, 3> disk = readColumns(session_.currentDataFolder, session_.columnGroups);
  if (disk[column - 1].header != shownHeader(column)) return false;
  for (int i = 0; i < kSlotsPerGroup; ++i)
    if (disk[column - 1].rows[i] != shownView(column, i)) return false;
  return true;
}
