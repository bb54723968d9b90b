#pragma once
// What the other windows ask of the main window: the contact editor, the
// options window, the global change window and the ways back to the window
// (the activation key, the tray icon, the screen edge). It names no widget
// header: a window that takes it knows nothing of how the main window is
// built.

#include "platform/x11/window_system.h"

#include <optional>

class Activation;
class QWidget;
class SlotLabel;

class MainWindowInterface {
public:
  virtual ~MainWindowInterface() = default;

  // The window itself: where it is, its icon, its window id.
  virtual QWidget &widget() = 0;

  // Fills the headers and slots from the data set in use.
  virtual void loadColumns() = 0;
  // Empties all 90 slots before another data set loads.
  virtual void blankSlots() = 0;
  // Makes the data set named by the settings current and shows it.
  virtual void selectDataSet() = 0;
  // Watches the function key the settings now choose; false when another
  // program holds it (the user is told).
  virtual bool armKey() = 0;
  // Quick help on shows the help panel; off the large Minimize button.
  virtual void showQuickHelp(bool on) = 0;

  // Shows the window in normal state and brings it to the front.
  virtual void restoreAndActivate() = 0;
  // Shows the window in normal state, where it was before it went away.
  virtual void restoreFromTray() = 0;
  // Puts the window away in the tray (minimised without a tray).
  virtual void hideInTray() = 0;
  // The tray menu's Close: the program ends at the next housekeeping round,
  // once an open contact editor has saved.
  virtual void requestClose() = 0;
  virtual void openCalls() = 0;

  // The activation key, the tray icon and the screen-edge button.
  virtual void setActivation(Activation *activation) = 0;
  // The window that was in front before the activation key brought this up.
  virtual platform::WindowId lastForegroundWindow() const = 0;
  virtual void setLastForegroundWindow(platform::WindowId window) = 0;

  // The slot label the contact editor loads from and shows its save in.
  virtual SlotLabel *slotLabel(int column, int index) const = 0;
  // The group picker over `over`, for a contact that needs a place: the
  // group chosen, one with an empty slot; nothing when it was closed.
  virtual std::optional<int> pickGroupForContact(QWidget &over) = 0;
};
