#pragma once
// The group picker: all 100 groups by number and name, the groups the three
// columns show marked by hands numbered 1-3. A click chooses a group for one
// column (not one the other two show); dragging a named group onto a free
// item moves the group, files and all, to that number.

#include "store/file_version.h"
#include "store/records.h"
#include "store/session.h"
#include "ui/drag_source.h"

#include <QDialog>

#include <array>
#include <optional>

class PointerLabel;
class QLabel;
class QFrame;

class GroupPicker : public QDialog {
  Q_OBJECT
public:
  // The picker for `column` (1-3), placed with its top left at `topLeft`
  // (pixels, the main window's). Drags share `drag` with the main window.
  GroupPicker(Session &session, DragSource &drag, int column, QPoint topLeft, QWidget *parent = nullptr);
  // The picker for a contact that needs a place of its own: any group with
  // an empty slot may be chosen, full ones are refused, and no group is
  // moved from it (an editor holds one of them open).
  struct ForContact {};
  GroupPicker(Session &session, DragSource &drag, ForContact, QPoint topLeft, QWidget *parent = nullptr);

  // The chosen group, or none when the window was closed without a choice.
  std::optional<int> chosen() const { return chosen_; }

  // The drop of the dragged item (DragSource slot) on item `target`.
  void moveGroupTo(int target);

  PointerLabel *item(int i) const { return items_[i]; }

protected:
  // The arrow keys move over the items as the pointer does; Enter or Space
  // chooses the item as a click does.
  void keyPressEvent(QKeyEvent *event) override;

private:
  void load();
  void placeHand(int hand, int group);
  void itemMoved(int i, int buttons, QPointF twips);
  void itemReleased(int i, int button, QPointF twips);
  void itemDropped(int i, QWidget *source);
  void unhover();
  void showItem(int i, const QString &caption, Colour colour, bool bold, bool italic);
  // How many contacts the group's file holds (0 for one that cannot be read).
  int contactsShownFor(int group) const;
  // The caption of a group without a name: empty (free) when it holds no
  // contacts, else "Untitled Group" with their number.
  static QString unnamedCaption(int contacts);
  bool isRefused(int i) const;
  int firstFreeItem() const;

  Session &session_;
  DragSource &drag_;
  int column_;
  bool forContact_ = false;
  std::optional<int> chosen_;

  std::array<PointerLabel *, kGroupCount> items_{};
  std::array<Colour, kGroupCount> itemColour_{}; // each item's own background
  // The name records as read when the list was shown: a move checks them.
  std::array<GroupNameRecord, kGroupCount> shownRecords_{};
  // Each group's file as the list was read: a move checks it is unchanged.
  std::array<FileVersion, kGroupCount> shownFiles_{};
  // How many contacts each unnamed group holds (0 for a named one).
  std::array<int, kGroupCount> contacts_{};
  std::array<QLabel *, 3> hands_{};
  QLabel *help_ = nullptr;
  QFrame *holdFocus_ = nullptr;

  int hoverItem_ = -1;
  std::array<int, 2> otherColumnGroups_{};
  std::array<bool, kGroupCount> full_{}; // for a contact: no empty slot, or a file that cannot be read
};
