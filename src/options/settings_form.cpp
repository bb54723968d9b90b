/*
 * Builds and runs the modal options dialog. The constructor places rows of option buttons, check
 * boxes, a country list and buttons that open the phone system and office directory dialogs. It
 * then hooks each control to a quick-help key, orders Tab by position and fills every control from
 * the session and the private data folder. Each choice is written at once: most go into
 * session_.settings and are saved, with a warning box when saving fails, and some also tell the
 * main window. An application-wide event filter lets Escape close the dialog from any control and
 * lets Return press plain buttons.
 */
#include "options/settings_form.h"

#include "dialing/phone_links_file.h"
#include "dialing/user_country.h"
#include "directory/directory_form.h"
#include "directory/directory_module.h"
#include "options/help_tables.h"
#include "options/settings_layout.h"
#include "phone/phone_settings.h"
#include "phone/phone_system_form.h"
#include "platform/desktop/autostart.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/desktop_shortcut.h"
#include "platform/desktop/portal_shortcut.h"
#include "platform/desktop/twips.h"
#include "platform/modules/program_module.h"
#include "store/save_failure.h"
#include "store/session.h"
#include "ui/caption_clock.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/help_panel.h"
#include "ui/main_window_interface.h"
#include "ui/mouse_up_button.h"
#include "ui/option_buttons.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace settingslayout;

namespace {

constexpr Colour kLightGreen = 0x00C0FFC0;
constexpr Colour kLightYellow = 0x00C0FFFF;

// Creates a group box inside parent and positions it in twips. The object name given here is what
// hookHelp later looks up with findChild, so the two must match.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
  return placed(new QGroupBox(caption, parent), name, twips);
}

// Each option's value is its index in captions. For the modem row, "Auto-Find" is 0 and "Com 1" to
// "Com 7" are 1 to 7, so ModemPort holds the chosen port number directly.
std::vector<OptionButtons::Option> fourToARowOptions(const QStringList &captions) {
  std::vector<OptionButtons::Option> options;
  for (int i = 0; i < captions.size(); ++i) options.push_back({i, captions[i], fourToARow(i)});
  return options;
}

} // namespace

SettingsForm::SettingsForm(Session &session, MainWindowInterface &mainWindow)
    : QDialog(&mainWindow.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("SettingsForm"));
  setWindowTitle(QCoreApplication::translate("SettingsForm", " Options"));
  setModal(true);
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(kClientSize));
  setBackground(this, kLightGreen);

  // The build order matters. describeChoices reads dialRoad_, so it must run after buildDialRoad.
  // buildHelpPanel must come before hookHelp, which needs every named control to exist already.
  buildOptions();
  buildEdges();
  buildAutostart();
  buildDialRoad();
  buildCountry();
  buildDirectory();
  describeChoices();
  buildHelpPanel();

  auto *close = placed(new QPushButton(QCoreApplication::translate("SettingsForm", "Close"), this),
                       QStringLiteral("OKBtn"), kOKBtn);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // holdFocus_ is a panel that takes the focus back after a choice is made. It must exist before
  // tabInDrawnOrder, which leaves it out of the Tab chain.
  holdFocus_ = holdFocusPanel(this, kHoldfocus);
  tabInDrawnOrder();
  hookHelp();
  showKeyboardFocus(this);

  // The window sees every key before the control that has the focus, so
  // that Escape closes it from anywhere.
  qApp->installEventFilter(this);
  // Runs last, because it selects values in controls that the steps above have created.
  load();
}

// Removes the filter installed in the constructor, so qApp no longer passes events to a destroyed
// dialog.
SettingsForm::~SettingsForm() { qApp->removeEventFilter(this); }

void SettingsForm::tabInDrawnOrder() {
  // The controls were made row by row of the settings, not where they are
  // drawn: Tab goes down the left half, then down the right one.
  std::vector<QWidget *> stops;
  // Only enabled widgets that accept Tab become stops. The edge boxes disabled on Wayland are
  // therefore skipped, and so is holdFocus_.
  for (QWidget *w : findChildren<QWidget *>())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w != holdFocus_) stops.push_back(w);
  // half is the pixel x of the help frame's left edge. Any widget at or to the right of it counts
  // as the right half.
  const int half = Twips::toPixels(QPoint(kHelpFrame.left(), 0)).x();
  auto place = [this, half](const QWidget *w) {
    const QPoint at = w->mapTo(this, QPoint(0, 0));
    // Tuples compare the half flag first, then y, then x. A left widget at y 300 gives (false,
    // 300, x), which sorts before a right widget at y 20, (true, 20, x).
    return std::tuple(at.x() >= half, at.y(), at.x());
  };
  // A stable sort keeps creation order for widgets whose top-left corners are the same point.
  std::stable_sort(stops.begin(), stops.end(), [&](QWidget *a, QWidget *b) { return place(a) < place(b); });
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
}

void SettingsForm::buildOptions() {
  //: The dots run on to the buttons and are cut off there; keep plenty of them.
  auto *helpText = placed(
      new QLabel(QCoreApplication::translate("SettingsForm", "Quick Help......................................"), this),
      QStringLiteral("HelponoffText"), kHelpOnOffText);
  helpText->setFont(fieldLabelFont());
  helpOnOff_ = new OptionButtons(this, QStringLiteral("HelpOnOff"),
                                 {{0, QCoreApplication::translate("SettingsForm", "On"), kHelpOnOff0},
                                  {1, QCoreApplication::translate("SettingsForm", "Off"), kHelpOnOff1}},
                                 [this](int i) { helpOnOffReleased(i); });

  //: The dots run on to the buttons and are cut off there; keep plenty of them.
  auto *minText = placed(
      new QLabel(QCoreApplication::translate("SettingsForm", "Minimize after dialing....................."), this),
      QStringLiteral("AutoMinimizeoptionText"), kAutoMinimizeText);
  minText->setFont(fieldLabelFont());
  autoMinimize_ = new OptionButtons(this, QStringLiteral("AutoMinimizeOption"),
                                    {{0, QCoreApplication::translate("SettingsForm", "No"), kAutoMinimize0},
                                     {1, QCoreApplication::translate("SettingsForm", "Yes"), kAutoMinimize1}},
                                    [this](int i) { autoMinimizeReleased(i); });

  QGroupBox *functions =
      frame(this, QStringLiteral("FunctionFrame"),
            QCoreApplication::translate("SettingsForm", "Activation - By Function Key "), kFunctionFrame);
  // "None" has the value 1, and F2 to F12 have the values 2 to 12; no option has 0 or F1. HotKey
  // stores these values, and followDesktopShortcut treats only 2 to 12 as a chosen key.
  std::vector<OptionButtons::Option> keys{{1, QCoreApplication::translate("SettingsForm", "None"), functionOption(0)}};
  for (int k = 2; k <= 12; ++k) keys.push_back({k, QStringLiteral("F%1").arg(k), functionOption(k - 1)});
  function_ =
      new OptionButtons(functions, QStringLiteral("FunctionOption"), keys, [this](int i) { functionReleased(i); });

  QGroupBox *users = frame(this, QStringLiteral("Usersframe"),
                           QCoreApplication::translate("SettingsForm", "Contact Data Location"), kUsersFrame);
  // Button 0 starts without a caption. load gives it one that includes the user's name.
  dataOption_ = new OptionButtons(
      users, QStringLiteral("DataOption"),
      {{0, QString(), kDataOption0},
       {1, QCoreApplication::translate("SettingsForm", "Administrator User's Common Data"), kDataOption1}},
      [this](int i) { dataReleased(i); });

  QGroupBox *modem = frame(this, QStringLiteral("ModemFrame"),
                           QCoreApplication::translate("SettingsForm", "Modem Port "), kModemFrame);
  // Makes eight choices: "Auto-Find" followed by Com 1 to Com 7.
  QStringList ports{tr("Auto-Find")};
  for (int n = 1; n <= 7; ++n) ports << QCoreApplication::translate("SettingsForm", "Com %1").arg(n);
  modem_ = new OptionButtons(modem, QStringLiteral("ModemOption"), fourToARowOptions(ports),
                             [this](int i) { modemReleased(i); });
}

void SettingsForm::describeChoices() {
  // "On", "F5" or "Top" alone does not say what is chosen: each button of a
  // row is described by the row's heading. The two captions that run on in
  // dots to their buttons are read as the heading, without the dots.
  const std::tuple<OptionButtons *, const char *, const char *> rows[] = {
      {helpOnOff_, QT_TRANSLATE_NOOP("SettingsForm", "Quick Help"), "HelponoffText"},
      {autoMinimize_, QT_TRANSLATE_NOOP("SettingsForm", "Minimize after dialing"), "AutoMinimizeoptionText"},
      {function_, QT_TRANSLATE_NOOP("SettingsForm", "Activation by function key"), nullptr},
      {dataOption_, QT_TRANSLATE_NOOP("SettingsForm", "Contact data location"), nullptr},
      {modem_, QT_TRANSLATE_NOOP("SettingsForm", "Modem port"), nullptr},
      {dialRoad_, QT_TRANSLATE_NOOP("SettingsForm", "Dial through"), "DialRoadText"}};
  for (const auto &[row, heading, dotted] : rows) {
    for (MouseUpButton *b : row->buttons()) b->setAccessibleDescription(tr(heading));
    // The dotted names must match the object names given in buildOptions and buildDialRoad. A name
    // with no matching child makes findChild return null.
    if (dotted) findChild<QLabel *>(QString::fromLatin1(dotted))->setAccessibleName(tr(heading));
  }
  for (MouseUpButton *b : {top_, left_, right_, bottom_})
    b->setAccessibleDescription(QCoreApplication::translate("SettingsForm", "Activation by screen edge button"));
}

void SettingsForm::buildEdges() {
  QGroupBox *edges =
      //: The English caption is spelled so on purpose, as the program has always shown it; translate it as "Activation
      //: - By Screen Edge Button".
      frame(this, QStringLiteral("Frame2"),
            QCoreApplication::translate("SettingsForm", "Actvation - By Screen Edge Button"), kEdgeFrame);
  // The pointer to a member lets one handler write whichever of the four edge fields its box
  // stands for. Position k places the box with fourToARow, as the option rows do.
  auto edge = [this, edges](const char *name, const char *caption, int k, std::int16_t SettingsRecord::*field) {
    return pushCheckBox(edges, QString::fromLatin1(name), tr(caption), fourToARow(k),
                        [this, field](bool checked) { edgeReleased(field, checked); });
  };
  top_ = edge("TopOption", QT_TRANSLATE_NOOP("SettingsForm", "Top"), 0, &SettingsRecord::EdgeTop);
  left_ = edge("LeftOption", QT_TRANSLATE_NOOP("SettingsForm", "Left"), 1, &SettingsRecord::EdgeLeft);
  right_ = edge("RightOption", QT_TRANSLATE_NOOP("SettingsForm", "Right"), 2, &SettingsRecord::EdgeRight);
  bottom_ = edge("BottomOption", QT_TRANSLATE_NOOP("SettingsForm", "Bottom"), 3, &SettingsRecord::EdgeBottom);
  // The edges never fire on a Wayland desktop: shown, not to be chosen,
  // with the reason in the frame's quick help.
  if (platform::isWaylandSession())
    for (MouseUpButton *b : {top_, left_, right_, bottom_}) b->setEnabled(false);
}

void SettingsForm::buildAutostart() {
  autostart_ = pushCheckBox(this, QStringLiteral("AutostartOption"), tr("Start with the desktop session"),
                            kAutostartOption, [this](bool on) { autostartReleased(on); });
}

void SettingsForm::buildDialRoad() {
  auto *text = placed(new QLabel(tr("Dial through"), this), QStringLiteral("DialRoadText"), kDialRoadText);
  text->setFont(fieldLabelFont());
  dialRoad_ = new OptionButtons(this, QStringLiteral("DialRoadOption"),
                                {{0, tr("the modem"), kDialRoad0}, {1, tr("the phone system"), kDialRoad1}},
                                [this](int i) { dialRoadReleased(i); });
  auto *edit = placed(new QPushButton(tr("Phone System…"), this), QStringLiteral("PhoneSystemBtn"), kPhoneSystemBtn);
  edit->setAutoDefault(false);
  // The row is read again from the stored settings after the form closes, because the form may or
  // may not have changed throughPhoneSystem. Focus returns to holdFocus_ only while the dialog is
  // shown.
  connect(edit, &QPushButton::clicked, this, [this] {
    editPhoneSystem();
    dialRoad_->select(loadPhoneSettings(session_.folders.privateData).throughPhoneSystem ? 1 : 0);
    if (isVisible()) holdFocus_->setFocus();
  });
}

void SettingsForm::buildCountry() {
  auto *text = placed(new QLabel(tr("Numbers of"), this), QStringLiteral("CountryText"), kCountryText);
  text->setFont(fieldLabelFont());
  country_ = placed(new QComboBox(this), QStringLiteral("CountryBox"), kCountryBox);
  // An empty result gives the "(none)" caption for the first choice.
  const std::string desktop = localeCountry();
  // The first choice writes no country: the desktop's, whatever it becomes.
  country_->addItem(desktop.empty() ? tr("the desktop's country (none)")
                                    : tr("the desktop's country (%1)").arg(QString::fromStdString(desktop)),
                    QString());
  std::vector<std::pair<QString, QString>> countries;
  // Walks every territory from 1 up. The entries kept are those with a two-letter code. Pairs sort
  // by name and then by code, and each item shows "Name (XX)" with "XX" as its data.
  for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
    const auto territory = QLocale::Territory(t);
    const QString code = QLocale::territoryToCode(territory);
    if (code.size() == 2) countries.emplace_back(QLocale::territoryToString(territory), code);
  }
  std::sort(countries.begin(), countries.end());
  for (const auto &[name, code] : countries) country_->addItem(QStringLiteral("%1 (%2)").arg(name, code), code);
  // activated is sent only when the user picks an item. The setCurrentIndex call in load therefore
  // writes nothing.
  connect(country_, &QComboBox::activated, this, &SettingsForm::countryChosen);
}

// Writes the chosen item's data as the Country value in the private data folder. If the write
// fails, a plain-text warning appears and the combo box keeps the item the user picked.
void SettingsForm::countryChosen(int index) {
  const QString code = country_->itemData(index).toString();
  try {
    writePhoneLinksValue(session_.folders.privateData, "Country", code.toStdString());
  } catch (const DataFileError &e) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle, saveFailureMessage(e, tr("Numbers are read as before.")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("CountryNotSaved"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

void SettingsForm::buildDirectory() {
  auto *edit = placed(new QPushButton(tr("Office Directory…"), this), QStringLiteral("DirectoryBtn"), kDirectoryBtn);
  edit->setAutoDefault(false);
  connect(edit, &QPushButton::clicked, this, [this] {
    const QString programFolder = platform::runningProgramFolder();
    // The form gets a callable rather than a connection. Each call builds a connection from the
    // program folder, which is read once when the button is clicked.
    DirectoryForm form(
        session_.folders.privateData, [programFolder] { return directoryConnectionFrom(programFolder); }, this);
    form.exec();
    if (isVisible()) holdFocus_->setFocus();
  });
}

bool SettingsForm::editPhoneSystem() {
  PhoneSystemForm form(session_.folders.privateData, this);
  // True only when the form was closed with acceptance, so cancelling leaves the caller's settings
  // unreloaded.
  return form.exec() == QDialog::Accepted;
}

void SettingsForm::dialRoadReleased(int index) {
  holdFocus_->setFocus();
  // The settings are loaded again on every release, so any change from another form is included
  // before one field is altered.
  PhoneSettings phone = loadPhoneSettings(session_.folders.privateData);
  // The phone system is chosen only with an account to dial through.
  if (index == 1 && !phone.configured()) {
    if (editPhoneSystem()) phone = loadPhoneSettings(session_.folders.privateData);
    if (!phone.configured()) {
      dialRoad_->select(0);
      return;
    }
  }
  phone.throughPhoneSystem = index == 1;
  try {
    savePhoneSettings(session_.folders.privateData, phone);
  } catch (const DataFileError &e) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle,
                    saveFailureMessage(e, tr("The Dial buttons go on dialling as before.")), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("SettingsNotSaved"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
  // The row is selected from what is stored now. After a failed save it therefore shows the
  // previous road, not the one just clicked.
  dialRoad_->select(loadPhoneSettings(session_.folders.privateData).throughPhoneSystem ? 1 : 0);
}

void SettingsForm::buildHelpPanel() {
  // The table is built with both folder paths, so its texts can name where the data sets are.
  helpTable_ = optionsHelp(session_.folders.privateData, session_.folders.common);
  help_ = new HelpPanel(this, QStringLiteral("HelpFrame"), kHelpFrame, helpTable_, kHelpLabel0, kHelpLabel1);
}

void SettingsForm::showHelp(const QString &key) { help_->showHelp(key); }

void SettingsForm::hookHelp() {
  // Frame2 and "Close" have no item.
  const std::pair<const char *, const char *> hooks[] = {
      {"HelpFrame", "helpframe"},     {"HelpLabel_0", "helpframe"},         {"HelpLabel_1", "helpframe"},
      {"HelponoffText", "frame11"},   {"AutoMinimizeoptionText", "frame5"}, {"FunctionFrame", "functionframe"},
      {"Frame2", "topoption"},        {"TopOption", "topoption"},           {"LeftOption", "topoption"},
      {"RightOption", "topoption"},   {"BottomOption", "topoption"},        {"Usersframe", "do"},
      {"ModemFrame", "modem"},        {"AutostartOption", "autostart"},     {"DialRoadText", "dialroad"},
      {"PhoneSystemBtn", "dialroad"}, {"CountryText", "country"},           {"CountryBox", "country"},
      {"DirectoryBtn", "directory"}};
  // Maps object names to help keys, and several controls share one key. The names must match those
  // given when the controls were placed.
  for (const auto &[name, key] : hooks)
    help_->hook(findChild<QWidget *>(QString::fromLatin1(name)), QString::fromLatin1(key));
  const std::pair<OptionButtons *, const char *> arrays[] = {
      {helpOnOff_, "frame11"}, {autoMinimize_, "frame5"}, {function_, "functionframe"},
      {dataOption_, "do"},     {modem_, "modem"},         {dialRoad_, "dialroad"}};
  // The buttons of each option row have no object names of their own in this table, so each button
  // is hooked separately with its row's key.
  for (const auto &[array, key] : arrays)
    for (MouseUpButton *b : array->buttons()) help_->hook(b, QString::fromLatin1(key));
}

void SettingsForm::load() {
  setWindowIcon(programIcon());
  windowframe::centreOnScreen(*this);

  // Both data buttons are enabled first. Button 1 is disabled again below only when limitedUser is
  // 1.
  dataOption_->button(0)->setEnabled(true);
  dataOption_->button(1)->setEnabled(true);
  // Rights may have changed since the last opening: a user who may no
  // longer write the common data set is moved back to the private one here.
  const std::int16_t shownSet = session_.settings.DataLocation;
  // probeAdministrator may change DataLocation. Comparing it with shownSet shows whether the main
  // window must switch data sets.
  probeAdministrator(session_);
  // The main window must not stay on a set the user may no longer write.
  if (session_.settings.DataLocation != shownSet) {
    mainWindow_.blankSlots();
    mainWindow_.selectDataSet();
  }
  const SettingsRecord &s = session_.settings;
  dataOption_->select(s.DataLocation);
  dataOption_->button(0)->setText(
      QCoreApplication::translate("SettingsForm", "%1's Private Data").arg(session_.folders.userName));
  if (session_.limitedUser == 1) dataOption_->button(1)->setEnabled(false);

  autoMinimize_->select(s.AutoMinimize);
  QString why;
  const std::optional<std::string> links = phoneLinksText(session_.folders.privateData, why);
  // chosen is empty when the links text cannot be read or has no Country value. The lookup then
  // searches for an empty code.
  const std::optional<std::string> chosen = links ? phoneLinksValue(*links, "Country") : std::nullopt;
  const int countryIndex = country_->findData(QString::fromStdString(chosen ? countryCode(*chosen) : std::string()));
  // findData returns -1 when no item has the code, for example a code not in the list. max turns
  // that into 0, the desktop's country choice.
  country_->setCurrentIndex(std::max(countryIndex, 0));
  modem_->select(s.ModemPort);
  function_->select(s.HotKey);
  // QuickHelpOff is 0 for "On" and 1 for "Off", which match the two option values.
  helpOnOff_->select(s.QuickHelpOff);
  top_->setChecked(s.EdgeTop == 1);
  bottom_->setChecked(s.EdgeBottom == 1);
  left_->setChecked(s.EdgeLeft == 1);
  right_->setChecked(s.EdgeRight == 1);
  // The box shows the actual autostart state rather than a stored setting.
  autostart_->setChecked(autostartIsOn());
  dialRoad_->select(loadPhoneSettings(session_.folders.privateData).throughPhoneSystem ? 1 : 0);
}

void SettingsForm::saveSettings() {
  const std::optional<DataFileError> failure = session_.saveSettingsOrFailure();
  // A successful save returns silently. Only a failure shows a box.
  if (!failure) return;
  // The choice is in effect already; the user must know that the next start
  // will not have it.
  QMessageBox box(
      QMessageBox::Warning, ProgramTitle,
      saveFailureMessage(*failure, QCoreApplication::translate("SettingsForm",
                                                               "The setting is used until the program ends, but the "
                                                               "next start will not have it.")),
      QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("SettingsNotSaved"));
  box.setTextFormat(Qt::PlainText); // a path is outside text, never markup
  box.exec();
}

void SettingsForm::helpOnOffReleased(int index) {
  holdFocus_->setFocus();
  session_.settings.QuickHelpOff = std::int16_t(index);
  saveSettings();
  // Index 0 is "On", so the main window shows quick help only when index is 0.
  mainWindow_.showQuickHelp(index == 0);
}

void SettingsForm::autoMinimizeReleased(int index) {
  holdFocus_->setFocus();
  session_.settings.AutoMinimize = std::int16_t(index);
  saveSettings();
}

void SettingsForm::functionReleased(int index) {
  holdFocus_->setFocus();
  session_.settings.HotKey = std::int16_t(index);
  saveSettings();
  // The main window is told only after the settings hold the new HotKey.
  mainWindow_.armKey();
  followDesktopShortcut(std::int16_t(index));
}

void SettingsForm::followDesktopShortcut(std::int16_t hotKey) {
  // On a Wayland desktop another program's key never reaches the program:
  // the key is kept as a shortcut of the desktop's own instead.
  if (!platform::isWaylandSession()) return;
  // A desktop whose portal binds global shortcuts has the key from the
  // activation's arming, for as long as the program runs.
  if (platform::PortalShortcut::available()) return;
  // F5 is stored as 5, which gives the key text "F5". A value of 1 ("None") removes the desktop
  // shortcut instead.
  const bool chosen = hotKey >= 2 && hotKey <= 12;
  const QString key = QStringLiteral("F%1").arg(hotKey);
  const QString command = platform::toggleCommand(QCoreApplication::applicationFilePath());
  const platform::DesktopShortcutResult result =
      chosen ? platform::setDesktopShortcut(key, command) : platform::removeDesktopShortcut();
  // Removing the shortcut never shows a message, even when it fails. Setting one shows a message
  // only when the result is not Done.
  if (result == platform::DesktopShortcutResult::Done || !chosen) return;
  const QString text =
      result == platform::DesktopShortcutResult::NotSupported
          ? tr("This desktop's keyboard settings cannot be set from here. Set a shortcut there for %1 that runs:\n%2")
          : tr("The desktop's keyboard settings could not be changed. Set a shortcut there for %1 that runs:\n%2");
  // The box is not modal and deletes itself when closed, so the dialog stays usable while the user
  // copies the command.
  auto *box = new QMessageBox(QMessageBox::Information, ProgramTitle, text.arg(key, command), QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("DesktopShortcutMessage"));
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse); // the command, to copy
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

void SettingsForm::edgeReleased(std::int16_t SettingsRecord::*field, bool checked) {
  // Stores 1 or 0, which matches the test against 1 in load.
  session_.settings.*field = checked ? 1 : 0;
  saveSettings();
  if (isVisible()) holdFocus_->setFocus();
}

void SettingsForm::modemReleased(int index) {
  holdFocus_->setFocus();
  session_.settings.ModemPort = std::int16_t(index);
  saveSettings();
}

void SettingsForm::autostartReleased(bool on) {
  // The executable path comes from the target of the /proc/self/exe link.
  const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
  if (const std::optional<QString> error = setAutostart(on, executable)) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle,
                    tr("The start with the desktop session could not be changed: %1").arg(*error), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("AutostartNotChanged"));
    box.setTextFormat(Qt::PlainText); // a path is outside text, never markup
    box.exec();
  }
  // What the session will do, whether or not the change was made.
  autostart_->setChecked(autostartIsOn());
  if (isVisible()) holdFocus_->setFocus();
}

// Saves the new data set and then has the main window blank its slots and select the set, the same
// pair of steps load uses when probeAdministrator moves the user.
void SettingsForm::dataReleased(int index) {
  holdFocus_->setFocus();
  session_.settings.DataLocation = std::int16_t(index);
  saveSettings();
  mainWindow_.blankSlots();
  mainWindow_.selectDataSet();
}

bool SettingsForm::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  // The filter sees events for every object in the program. Only key events for widgets whose
  // window is this dialog are handled here; everything else passes on.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto *target = qobject_cast<QWidget *>(watched);
  if (!target || target->window() != this) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  // "Close" and "Phone System…" are plain buttons, which take only Space:
  // Return and Enter press the focused one too, as they press the others.
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Only a fresh press on the focused widget counts. The widget must be a QPushButton but not a
  // MouseUpButton. The button is clicked, and the event is consumed so nothing else acts on the
  // same Return.
  if (enter && type == QEvent::KeyPress && !key->isAutoRepeat() && target->hasFocus() &&
      qobject_cast<QPushButton *>(target) && !qobject_cast<MouseUpButton *>(target)) {
    static_cast<QPushButton *>(target)->click();
    return true;
  }
  if (key->key() != Qt::Key_Escape) return false;
  // The press is consumed, so QDialog does not close on it. The flag records that the press
  // happened inside this window.
  if (type == QEvent::KeyPress) {
    escapePressedHere_ = true;
    return true;
  }
  // Escape pressed in a child form such as PhoneSystemForm closes that form, and its release then
  // arrives here with the flag false. That release is swallowed, so this dialog stays open.
  // Auto-repeat releases are swallowed too.
  if (key->isAutoRepeat() || !std::exchange(escapePressedHere_, false)) return true;
  // Closes by accepting, the same way as the Close button.
  accept();
  return true;
}
