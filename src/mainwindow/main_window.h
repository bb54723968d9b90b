#pragma once
// The main window: three columns of contact names under their group
// headers, the details panel and buttons on the right, the Trash.

#include "calls/call_record.h"
#include "mainwindow/housekeeping.h"
#include "mainwindow/housekeeping_schedule.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/name_search.h"
#include "platform/x11/window_system.h"
#include "store/column_loader.h"
#include "store/session.h"
#include "ui/main_window_interface.h"
#include "ui/pointing_state.h"

#include <QElapsedTimer>
#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class Activation;
class DirectoryResults;
class OfficeDirectory;
class DataSetWatch;
class HelpPanel;
class ModalRegistry;
class MouseUpButton;
class PointerLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class SlotLabel;

class PhoneSystemRoad;

class MainWindow : public QWidget, public MainWindowInterface, private HousekeepingHost, private SearchHost {
  Q_OBJECT
public:
  // `pointing` is shared with the windows that open over this one; a modal
  // window open over it registers in `modals`.
  MainWindow(Session &session, platform::WindowSystem &windows, PointingState &pointing, ModalRegistry &modals,
             QWidget *parent = nullptr);
  ~MainWindow() override;

  // Fills the headers and slots from the data set in use and remembers the
  // shown groups in the settings.
  void loadColumns() override;
  void clearHighlight();
  // Makes the data set named by the settings current and shows it.
  void selectDataSet() override;
  // The same at start: groups whose files are missing or empty show blank at
  // once, and their files are made once the window is up.
  void selectDataSetAtStart();
  QWidget &widget() override { return *this; }

  // Shows the window in normal state and brings it to the front.
  void restoreAndActivate() override;
  // Shows the window in normal state, where it was before it went away.
  void restoreFromTray() override;
  // Puts the window away: hidden with only the tray icon left, or, on a
  // desktop without a tray, minimised.
  void hideInTray() override;
  // The tray menu's Close: the next round ends the program.
  void requestClose() override;
  // The housekeeping round (ending on request, the window's place, the
  // caption clock, a twin, the window in front) runs at each minute's start,
  // for the clock, and soon after any event that may change what it finds:
  // the window moved or put away, another window in front, a window renamed.
  void startHousekeeping();
  void tickHousekeeping() { schedule_->runRound(); }
  // Runs the round within `ms` milliseconds, or sooner if it is due sooner.
  void wakeHousekeeping(int ms = 0) { schedule_->wake(ms); }
  // A logout or shutdown: ends as the tray menu's Close does, but whatever
  // the open modal window cannot save is kept in the recovery file first,
  // since the session will not wait for the user.
  void endSession();
  Housekeeping &housekeeping() { return *housekeeping_; }
  platform::WindowId lastForegroundWindow() const override { return housekeeping_->lastForegroundWindow(); }
  void setLastForegroundWindow(platform::WindowId window) override { housekeeping_->setLastForegroundWindow(window); }

  // The activation key, the tray icon and the screen-edge button.
  void setActivation(Activation *activation) override { activation_ = activation; }
  // Watches the function key the settings' HotKey now chooses (none for
  // "None"), giving back the one watched before at once. When another
  // program holds the key the user is told, and false comes back.
  bool armKey() override;

  // Moves or copies the dragged contact to the drop target's slot.
  void moveDraggedContact();
  // A drop on the Trash: deletes the dragged contact.
  void dropOnTrash();
  // Starts dragging the contact whose details are shown.
  void dragContact(int button);
  // Closes the name-search panel, which lies over the Trash, and leaves
  // column 3 showing what it shows.
  void hideSearchButtons();
  // FindBtn and Space: opens the search panel, or selects its text when open.
  void openSearch();
  // CancelFindBtn and Escape: closes the panel and puts column 3's group back.
  void cancelSearch();
  const SearchState &searchState() const { return search_; }
  // The pop-up menu's Copy: the shown contact's main entry to the clipboard.
  void copyHoveredContact();

  // A number handed over by a second start or a phone link: dialled as the
  // Dial button dials a shown contact's. False when a dial is under way.
  // The call log names it by `origin`.
  bool takeHandedOverNumber(const QString &number, const CallOrigin &origin = handedOverOrigin());
  static CallOrigin handedOverOrigin();

  // The column headers: the name editor, the picker, swapping and clearing.
  // The picker for `column`, with this window hidden meanwhile; the chosen
  // group, if any.
  std::optional<int> openPicker(int column);
  void swapColumnGroups(int column);
  void clearColumnGroup(int column);

  // What a click on a slot opens: a window shown modally for the pointing
  // state's EditorSlot while this one is hidden.
  void setEditorOpener(std::function<void()> opener) { editorOpener_ = std::move(opener); }
  // The options window, shown modally over this one by OptionsBtn.
  void setOptionsOpener(std::function<void()> opener) { optionsOpener_ = std::move(opener); }
  // The Calls window, opened by the tray menu and by Ctrl+L over this one.
  void setCallsOpener(std::function<void()> opener) { callsOpener_ = std::move(opener); }
  // The road a dial takes when the settings choose the phone system; without
  // one every dial takes the modem.
  void setPhoneSystemRoad(PhoneSystemRoad *road) { phoneSystem_ = road; }
  void openCalls() override;
  // Ctrl+Z: puts back the contacts of this run's latest delete, cut, group
  // clear or global change that is still kept, newest first.
  void undoLastStep();
  // Brings the window up with group `group` in a column (column 3 unless
  // it is shown already) and the pointer on slot `slot`, as the name
  // search shows a contact it found.
  void showContact(int group, int slot);

  // Quick help on shows the help panel; off puts the large Minimize button
  // in its place.
  void showQuickHelp(bool on) override;
  // The quick-help routine: shows the item of `key`, even while the panel
  // is hidden, so that switching help on shows the last item.
  void showHelp(const QString &key);
  HelpPanel *helpPanel() const { return helpPanel_; }
  // Empties all 90 slots (white, no caption) before another data set loads.
  void blankSlots() override;

  SlotLabel *slotLabel(int column, int index) const override { return slots_[column - 1][index]; }
  std::optional<int> pickGroupForContact(QWidget &over) override;
  PointerLabel *headerLabel(int column) const { return headers_[column - 1]; }
  // The menu Shift+F10 or the Menu key opens over the window.
  void setWindowMenu(QMenu *menu) { windowMenu_ = menu; }
  // Adds the items of other rooms (export) to a header's menu.
  void setHeaderMenuFill(std::function<void(int column, QMenu &menu)> fill) { headerMenuFill_ = std::move(fill); }
  Session &session() { return session_; }
  void setVisible(bool visible) override;

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  // The keyboard's road beside the pointer's (main_window_keys.cpp).
  void keyPressEvent(QKeyEvent *event) override;

private:
  void selectDataSet(ColumnFill fill);
  void loadColumnsFilling(ColumnFill fill);
  void tellColumnFillFailure(const DataFileError &failure);
  // The controls, made once (main_window_build.cpp).
  void buildColumns(const mainwindowlayout::Adjusted &layout);
  void buildControlsPanel(const mainwindowlayout::Adjusted &layout);
  void buildFinderPanel();
  // The window's key-up handling, seen before any of its controls.
  void keyReleased(int key);
  // Enter or F2 going up over the window: the editor on the keyboard's slot.
  void keyboardKeyUp(int key);
  // The keyboard's slot, shown as pointing at it shows it.
  void keyboardTo(int column, int index);
  SlotLabel *keyboardSlot();
  void markKeyboardOn(SlotLabel *slot);
  // Ctrl+Shift+arrow: a move to the next slot that way, as a drag makes it.
  void keyboardMove(int key);
  void showColumns(const std::array<ColumnView, 3> &columns);
  void connectPointer();
  // The highlight went: the slot shows its own colour, the details go.
  void highlightCleared(const HighlightState &was);
  void connectButtons();
  // Mnemonics, shortcuts and the Tab order of the buttons (main_window_button_keys.cpp).
  void connectButtonKeys();
  // The headers from the keyboard, and the menus of Shift+F10 (main_window_header_keys.cpp).
  bool headerKeyPressed(QKeyEvent *event);
  void keyboardToHeader(int column);
  void leaveHeader();
  void openHeaderMenu(int column);
  void connectCallsKey();
  void connectUndoKey();
  // Following other writers' saves (main_window_watch.cpp).
  void connectDataSetWatch();
  void followDataSet();
  bool reloadHeldBack() const;
  void reloadChangedColumns();
  // Says once per file, without holding the window, that a shown file could
  // not be read as another writer left it (a pipe or a folder planted in its
  // place): the columns keep what they showed.
  void tellUnreadableShownFile(const DataFileError &failure);
  void hookHelp();
  void emailShownContact();
  void blankSlotLabel(int column, int index);
  // What a slot shows now, to be compared with the disk before a step.
  SlotView shownView(int column, int index) const;
  // Another copy changed what the window shows: reload and tell the user.
  void staleColumns(const QString &whatWasKept);
  // Whether the column's header and slots show what its group holds on disk.
  bool columnMatchesDisk(int column) const;
  // A left click on a header: the name editor, and a checked write.
  void editHeader(int column);
  void dialShownContact();
  void dialAsDialButton(const QString &shownNumber, const CallOrigin &origin);

  // A window just mapped may still be where the window manager first put it,
  // before the place the program asked for takes effect: its place is not
  // saved until this long after it was shown.
  static constexpr int kPlacingMs = 700;

  // Pointer handlers of the slots, headers and quick buttons.
  void slotMoved(SlotLabel *slot, int buttons, QPointF twips);
  void showDetails(SlotLabel *slot);
  void placeQuickButtons(int column, int index);
  void slotReleased(SlotLabel *slot, int button);
  void slotDropped(SlotLabel *slot, QWidget *source);
  void headerMoved(int column, int buttons, QPointF twips);
  void headerReleased(int column, int button);
  void headerDropped(int column, QWidget *source);
  void showHeader(int column, const HeaderView &header);
  HeaderView shownHeader(int column) const;
  void quickButtonMoved(MouseUpButton *button, int buttons, QPointF twips);

  // HousekeepingHost (main_window_housekeeping.cpp)
  bool closeRequested() const override { return closeRequested_; }
  bool closeEditorIfOpen() override;
  void cancelClose() override;
  void endProgramAtOnce() override;
  bool isNormalState() const override;
  bool isMinimized() const override;
  QPoint windowPosTwips() const override;
  QPoint savedPosTwips() const override;
  void savePosTwips(QPoint leftTop) override;
  QString caption() const override;
  void setCaption(const QString &caption) override;
  platform::WindowId findOtherWindowByCaption(const QString &caption) override;
  platform::WindowId findOtherWindowByCaptionNow(const QString &caption) override;
  platform::WindowId activeWindow() override;
  bool isOwnWindow(platform::WindowId window) const override;
  void setEdgeWatching(bool on) override;

  // SearchHost
  int columnGroup(int column) const override { return session_.columnGroups[column - 1]; }
  void setColumn3Group(int group) override { session_.columnGroups[2] = std::int16_t(group); }
  void showMatch(int column, int slot) override;
  void announceEnd() override;
  void announceSkipped(const QString &path, const QString &why) override;
  void tellFoundField(const FieldFound &found) override;
  // The office directory's matches for the search text, in their own window
  // beside this one (main_window_directory.cpp); made at the first search.
  void searchDirectory(const QString &typed);
  void stopDirectorySearch();

  Session &session_;
  PhoneSystemRoad *phoneSystem_ = nullptr;
  platform::WindowSystem &windows_;
  PointingState &pointing_;
  DragSource &drag_; // the pointing state's
  ModalRegistry &modals_;
  std::unique_ptr<Housekeeping> housekeeping_;

  std::array<QFrame *, 3> columnFrames_{};
  std::array<PointerLabel *, 3> headers_{};
  int keyboardHeader_ = 0; // the column whose header the keyboard is on, 0 none
  QMenu *windowMenu_ = nullptr;
  std::function<void(int column, QMenu &menu)> headerMenuFill_;
  std::array<std::array<SlotLabel *, mainwindowlayout::kRows>, 3> slots_{};
  QFrame *controlsFrame_ = nullptr;
  HelpPanel *helpPanel_ = nullptr;
  QLabel *cName_ = nullptr, *cPhone_ = nullptr, *cEmail_ = nullptr, *cNote_ = nullptr;
  MouseUpButton *dialButton_ = nullptr, *emailButton_ = nullptr;
  QFrame *holdFocus_ = nullptr;
  QFrame *finderFrame_ = nullptr;
  QLineEdit *finderText_ = nullptr;
  QLabel *foundField_ = nullptr; // which field of the contact shown holds the text
  OfficeDirectory *officeDirectory_ = nullptr;
  DirectoryResults *directoryResults_ = nullptr;
  QFrame *trash_ = nullptr;
  PointerLabel *trashLabel_ = nullptr;
  QMenu *contactMenu_ = nullptr; // CC
  mainwindowlayout::Adjusted layout_;
  std::function<void()> editorOpener_;
  std::function<void()> optionsOpener_;
  std::function<void()> callsOpener_;
  HousekeepingSchedule *schedule_ = nullptr;
  QElapsedTimer shownFor_; // since the window was last shown
  bool captionsFitted_ = false;
  bool handOverPending_ = false; // a handed-over number waits for its dial or is being dialled
  bool edgeWatching_ = false;    // the screen-edge button may watch the pointer
  bool closeRequested_ = false;  // set by the tray menu's Close
  Activation *activation_ = nullptr;
  DataSetWatch *dataSetWatch_ = nullptr;
  QTimer *watchRetry_ = nullptr; // a reload held back by a drag or a modal window

  SearchState search_;
  QSet<QString> skipsTold_;      // group files the open search panel has passed over and said so
  QSet<QString> unreadableTold_; // shown files a reload could not read, and said so
  // Keys whose press this window saw: the release of a key pressed in a
  // message box is not the user's next key.
  std::set<int> keysDown_;
};
