#pragma once
// The contact editor's column of additional entries and the controls around
// it: pointing at an entry highlights it, shows its details and floats Dial
// and Email buttons over it; a click opens the entry editor, a right click
// the Cut/Copy/Paste menu; dragging moves an entry to an empty one or into
// the Trash. Everything acts on the contact's record in memory; the contact
// editor's save writes it.

#include "store/records.h"
#include "store/session.h"
#include "ui/pointing_state.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <array>
#include <functional>

class MouseUpButton;
class PointerLabel;
class QAction;
class QFrame;
class QMenu;
class QWidget;
class SlotLabel;

class EntryList : public QObject {
  Q_OBJECT
public:
  // The list number of the editor's entries in the pointing state (the
  // main window's columns are 1 to 3).
  static constexpr std::int16_t kListNumber = 4;

  struct Hooks {
    std::function<void()> closeEditor; // closes the contact editor, which saves
    std::function<void()> focusNotes;  // the notes box takes the focus
    // dials a number as stored: entry `entry`, named `name`
    std::function<void(const QString &number, int entry, const QString &name)> dial;
    std::function<void(const QString &key)> help; // the editor's quick help
  };

  // Builds the column's controls on `editor` over the entries of `record`;
  // `mainWindow` is where the hidden main window stays.
  EntryList(QWidget &editor, const QWidget &mainWindow, PointingState &pointing, Session &session,
            ContactRecord &record, Hooks hooks);

  // Shows the record's entries in their labels.
  void load();
  // The list's share of clearHighlight: the entry highlighted until now
  // (`was`) shows its own colour again, the floating buttons and the
  // details go away.
  void clearHighlight(const HighlightState &was);

  SlotLabel *label(int k) const { return labels_[k]; }
  // Only the keyboard's entry stays in the window's Tab chain: the list is
  // one stop, and the arrow keys move within it. Called once the window
  // has put the entries in its Tab order.
  void keepOneTabStop();
  // The entry the entry editor is open for; 0 otherwise.
  int entryIndex() const { return entryIndex_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildDetails();
  void buildLabels();
  void buildFloatingButtons();
  void buildTrash();
  void buildMenu();

  void entryMoved(int k, int buttons, QPointF twips);
  void showDetails(int k);
  void entryReleased(int k, int button);
  void entryDropped(int target, QWidget *source);
  void trashDropped(QWidget *source);
  void floatingMoved(MouseUpButton *button, int buttons, QPointF twips);
  void beginDrag(int k, int buttons);
  void dialEntry();
  void emailEntry();
  void cut();
  void copy();
  void paste();
  void openEntryEditor(int k);
  void popMenu(int k, QPoint at);

  // The keyboard's road (entry_keys.cpp): keys on entry k's label.
  bool keyPressed(int k, int key, Qt::KeyboardModifiers modifiers);
  bool keyReleased(int k, int key);
  void keyboardTo(int k);
  void keyboardOn(int k);
  void keyboardMove(int k, int key);
  void pointAt(int k);
  // What the keys Ctrl+X, Ctrl+C, Ctrl+V do: the menu's item, if it is on.
  void menuKey(int k, int key);

  // Entry k and its label become blank.
  void blank(int k);
  // Entry k's label carries its number and email for a screen reader.
  void tagEntry(int k);
  // The index of the entry label `w`, or -1.
  int indexOf(const QWidget *w) const;
  bool isEmpty(int k) const;
  int hovered() const;

  QWidget &editor_;
  const QWidget &mainWindow_;
  PointingState &pointing_;
  Session &session_;
  ContactRecord &record_;
  Hooks hooks_;
  int entryIndex_ = 0;
  int keyboardAt_ = 0;   // the entry the keyboard is on
  int enterDownOn_ = -1; // the entry Enter or F2 went down on

  std::array<SlotLabel *, ContactRecord::kExtraCount> labels_{};
  QFrame *showFrame_ = nullptr;
  std::array<PointerLabel *, 2> showLabels_{};
  MouseUpButton *dialButton_ = nullptr, *emailButton_ = nullptr;
  QFrame *trash_ = nullptr;
  PointerLabel *trashLabel_ = nullptr;
  QMenu *menu_ = nullptr; // CC
  QAction *cut_ = nullptr, *copy_ = nullptr, *paste_ = nullptr;
};
