#pragma once
// The options window: every click writes its setting, saves Dial.ini at
// once and takes effect at once. There is nothing to confirm or cancel.

#include "ui/quick_help.h"

#include <QDialog>

#include <cstdint>

class MainWindowInterface;
class MouseUpButton;
class HelpPanel;
class OptionButtons;
class QFrame;
class QComboBox;
class QLabel;
struct Session;
struct SettingsRecord;

class SettingsForm : public QDialog {
  Q_OBJECT
public:
  SettingsForm(Session &session, MainWindowInterface &mainWindow);
  ~SettingsForm() override;

  OptionButtons &dataOption() const { return *dataOption_; }
  // The quick-help routine of this window.
  void showHelp(const QString &key);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildOptions();
  void buildEdges();
  void buildAutostart();
  void buildDialRoad();
  void buildCountry();
  void buildDirectory();
  void describeChoices();
  void buildHelpPanel();
  void tabInDrawnOrder();
  void load();
  void hookHelp();
  // Saves Dial.ini; a failure is told, the setting stays in effect.
  void saveSettings();

  void helpOnOffReleased(int index);
  void autoMinimizeReleased(int index);
  void functionReleased(int index);
  // Keeps the key as the desktop's own shortcut where only that reaches the program.
  void followDesktopShortcut(std::int16_t hotKey);
  void edgeReleased(std::int16_t SettingsRecord::*field, bool checked);
  void dataReleased(int index);
  void modemReleased(int index);
  void autostartReleased(bool on);
  void dialRoadReleased(int index);
  void countryChosen(int index);
  // Opens the phone system's settings; true when they were saved.
  bool editPhoneSystem();

  Session &session_;
  MainWindowInterface &mainWindow_;
  OptionButtons *helpOnOff_ = nullptr, *autoMinimize_ = nullptr, *function_ = nullptr;
  OptionButtons *dataOption_ = nullptr, *modem_ = nullptr, *dialRoad_ = nullptr;
  MouseUpButton *top_ = nullptr, *left_ = nullptr, *right_ = nullptr, *bottom_ = nullptr;
  MouseUpButton *autostart_ = nullptr;
  QComboBox *country_ = nullptr;
  HelpTable helpTable_; // the panel reads it for as long as the window lives
  HelpPanel *help_ = nullptr;
  QFrame *holdFocus_ = nullptr;
  bool escapePressedHere_ = false;
};
