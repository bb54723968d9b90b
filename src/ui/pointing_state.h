#pragma once
// Where the pointer is, for every window that shows contacts: the slot
// pointed at, the one highlighted (with the colour it had before), the slot
// the contact editor is opened for, and the drag. The main window and the
// contact editor's entries share one; each hears through highlightCleared
// when its own labels must show their colours again.

#include "store/records.h"
#include "ui/drag_source.h"

#include <QObject>

#include <cstdint>

// A slot of a list: lists 1-3 are the main window's columns, list 4 the
// contact editor's additional entries, list 0 none.
struct SlotRef {
  std::int16_t list = 0;
  std::int16_t index = 0;
  bool operator==(const SlotRef &) const = default;
};

struct HighlightState {
  std::int16_t list = 0; // 0: nothing highlighted
  std::int16_t index = 0;
  Colour saved = kWhite; // the label's own background before highlighting
};

class PointingState : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  // The slot whose details are shown.
  const SlotRef &hovered() const { return hover_; }
  void hover(SlotRef slot) { hover_ = slot; }

  const HighlightState &highlighted() const { return highlight_; }
  // `slot` is highlighted; `saved` is its own background, shown again when
  // the highlight is cleared.
  void highlight(SlotRef slot, Colour saved) { highlight_ = HighlightState{slot.list, slot.index, saved}; }
  // Nothing is highlighted or pointed at any more: the windows hear it and
  // put their labels' own colours back and their details away.
  void clearHighlight();
  // Forgets the highlight without telling anyone, for labels about to be
  // filled afresh.
  void forgetHighlight() { highlight_ = HighlightState{}; }

  // The slot the contact editor opens (or opened) for.
  const SlotRef &editorSlot() const { return editorSlot_; }
  void setEditorSlot(SlotRef slot) { editorSlot_ = slot; }

  // The press point, the button and what is being dragged.
  DragSource &drag() { return drag_; }
  const DragSource &drag() const { return drag_; }

signals:
  // `was` is what was highlighted until now (list 0: nothing).
  void highlightCleared(const HighlightState &was);

private:
  HighlightState highlight_;
  SlotRef hover_;
  SlotRef editorSlot_;
  DragSource drag_;
};
