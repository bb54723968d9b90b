// The options window over the real main window: each click is in Dial.ini
// at once and takes effect at once.

#include "support/fake_key_grab.h"
#include "support/main_window_fixture.h"

#include "activation/activation.h"
#include "options/settings_form.h"
#include "store/settings.h"
#include "ui/mouse_up_button.h"
#include "ui/option_buttons.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>

#include <cstdlib>
#include <utility>

namespace {

class OptionsWindow : public MainWindowFixture {
protected:
  std::unique_ptr<SettingsForm> form;

  QString commonFolder() const { return folder() + "Data/"; }

  void SetUp() override {
    QDir().mkpath(commonFolder());
    session.folders.userName = QStringLiteral("kim");
    session.folders.windows = commonFolder(); // who may write there administers it
    session.settings.HotKey = 1;
  }

  void openOptions() {
    form = std::make_unique<SettingsForm>(session, *edit);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  MouseUpButton *button(const QString &name) const {
    auto *b = form->findChild<MouseUpButton *>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
  }
  void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  // Clicks `name` and answers the message box it shows; its text, or
  // nothing when no box came.
  QString clickAnsweringTheBox(const QString &name) {
    QString told;
    QTimer::singleShot(0, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        told = box->text();
        box->accept();
      }
    });
    click(name);
    return told;
  }

  SettingsRecord saved() const { return SettingsRecord::decode(readFileBytes(settingsPath(folder()))); }
};

struct OptionCase {
  const char *button;
  std::int16_t SettingsRecord::*field;
  std::int16_t value;
};

} // namespace

TEST_F(OptionsWindow, EachOptionIsWrittenToDialIniTheMomentItIsClicked) {
  const OptionCase cases[] = {
      {"HelpOnOff_1", &SettingsRecord::QuickHelpOff, 1},
      {"HelpOnOff_0", &SettingsRecord::QuickHelpOff, 0},
      {"AutoMinimizeOption_1", &SettingsRecord::AutoMinimize, 1},
      {"AutoMinimizeOption_0", &SettingsRecord::AutoMinimize, 0},
      {"FunctionOption_9", &SettingsRecord::HotKey, 9},
      {"FunctionOption_12", &SettingsRecord::HotKey, 12},
      {"FunctionOption_1", &SettingsRecord::HotKey, 1},
      {"TopOption", &SettingsRecord::EdgeTop, 1},
      {"LeftOption", &SettingsRecord::EdgeLeft, 1},
      {"RightOption", &SettingsRecord::EdgeRight, 1},
      {"BottomOption", &SettingsRecord::EdgeBottom, 1},
      {"TopOption", &SettingsRecord::EdgeTop, 0}, // a second click unticks it
      {"ModemOption_0", &SettingsRecord::ModemPort, 0},
      {"ModemOption_7", &SettingsRecord::ModemPort, 7},
      {"ModemOption_3", &SettingsRecord::ModemPort, 3},
      {"DataOption_1", &SettingsRecord::DataLocation, 1},
      {"DataOption_0", &SettingsRecord::DataLocation, 0},
  };
  open();
  openOptions();
  SettingsRecord expected = session.settings;
  for (const OptionCase &c : cases) {
    SCOPED_TRACE(c.button);
    click(QString::fromLatin1(c.button));
    expected.*(c.field) = c.value;
    const SettingsRecord onDisk = saved();
    EXPECT_EQ(onDisk.*(c.field), c.value);
    EXPECT_TRUE(onDisk == expected) << "another field changed too";
    EXPECT_EQ(readFileBytes(settingsPath(folder())).size(), SettingsRecord::kSize);
    EXPECT_EQ(button(QString::fromLatin1(c.button))->isChecked(), c.value != 0 || QString(c.button).endsWith("_0"));
  }
}

TEST_F(OptionsWindow, ExactlyOneButtonOfAnArrayStaysDown) {
  open();
  openOptions();
  click("ModemOption_5");
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(button(QStringLiteral("ModemOption_%1").arg(i))->isChecked(), i == 5) << i;
  click("ModemOption_5");
  EXPECT_TRUE(button("ModemOption_5")->isChecked());
}

TEST_F(OptionsWindow, TheChosenButtonStandsPlainlyApartInALightAndADarkPalette) {
  // The face of a button, beside its caption, as the window draws it.
  auto face = [this](const QString &name) {
    MouseUpButton *b = button(name);
    const QImage shot = form->grab().toImage();
    return QColor(shot.pixel(b->mapTo(form.get(), QPoint(4, b->height() / 2))));
  };
  QPalette dark;
  for (auto [role, colour] : {std::pair{QPalette::Window, QColor(45, 45, 45)},
                              {QPalette::Button, QColor(53, 53, 53)},
                              {QPalette::ButtonText, QColor(Qt::white)},
                              {QPalette::WindowText, QColor(Qt::white)},
                              {QPalette::Highlight, QColor(42, 130, 218)},
                              {QPalette::HighlightedText, QColor(Qt::black)}})
    dark.setColor(role, colour);
  const QPalette light = QApplication::palette();
  open();
  for (const QPalette &palette : {light, dark}) {
    SCOPED_TRACE(&palette == &light ? "light" : "dark");
    QApplication::setPalette(palette);
    openOptions();
    click("ModemOption_5");
    const QColor chosen = face("ModemOption_5"), other = face("ModemOption_4");
    const int distance = std::abs(chosen.red() - other.red()) + std::abs(chosen.green() - other.green()) +
                         std::abs(chosen.blue() - other.blue());
    EXPECT_GT(distance, 150) << chosen.name().toStdString() << " beside " << other.name().toStdString();
    click("ModemOption_4");
    EXPECT_EQ(face("ModemOption_5"), other) << "a button let go looks like the others again";
    form.reset();
  }
  QApplication::setPalette(light);
}

TEST_F(OptionsWindow, OpensShowingTheSavedChoices) {
  session.settings.QuickHelpOff = 1;
  session.settings.AutoMinimize = 1;
  session.settings.HotKey = 7;
  session.settings.ModemPort = 2;
  session.settings.EdgeLeft = 1;
  session.settings.EdgeBottom = 1;
  open();
  openOptions();
  for (const char *down : {"HelpOnOff_1", "AutoMinimizeOption_1", "FunctionOption_7", "ModemOption_2", "LeftOption",
                           "BottomOption", "DataOption_0"})
    EXPECT_TRUE(button(QString::fromLatin1(down))->isChecked()) << down;
  for (const char *up : {"HelpOnOff_0", "FunctionOption_1", "TopOption", "RightOption", "DataOption_1"})
    EXPECT_FALSE(button(QString::fromLatin1(up))->isChecked()) << up;
  EXPECT_EQ(button("DataOption_0")->text(), QStringLiteral("kim's Private Data"));
  EXPECT_TRUE(button("DataOption_1")->isEnabled());
  EXPECT_EQ(form->windowTitle(), QStringLiteral(" Options"));
}

TEST_F(OptionsWindow, QuickHelpOffSwapsThePanelForTheMinimizeButtonAndOnSwapsBack) {
  open();
  openOptions();
  auto *panel = control("Helpframe");
  auto *minimize = control("MinimizeBtn");
  ASSERT_FALSE(panel->isHidden());
  click("HelpOnOff_1");
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(minimize->isHidden());
  click("HelpOnOff_0");
  EXPECT_FALSE(panel->isHidden());
  EXPECT_TRUE(minimize->isHidden());
}

TEST_F(OptionsWindow, TheFunctionKeyChoiceTakesTheKeyAtOnceAndNoneGivesItBack) {
  open();
  FakeKeyGrab keys;
  Activation activation(*edit, session, windows, keys);
  openOptions();
  click("FunctionOption_9");
  EXPECT_EQ(keys.grabbed, std::set<int>{9});
  click("FunctionOption_4");
  EXPECT_EQ(keys.grabbed, std::set<int>{4});
  click("FunctionOption_1");
  EXPECT_TRUE(keys.grabbed.empty());
}

TEST_F(OptionsWindow, TheDataOptionReloadsTheColumnsFromTheOtherSet) {
  put(0, 0, "Private Pat");
  ContactRecord common;
  common.main.name = ansi::padded("Common Cam");
  writeContact(commonFolder(), 0, 0, common);
  open();
  openOptions();
  ASSERT_EQ(slot(1, 0)->text(), QStringLiteral("Private Pat"));
  click("DataOption_1");
  EXPECT_EQ(slot(1, 0)->text(), QStringLiteral("Common Cam"));
  EXPECT_EQ(session.currentDataFolder, commonFolder());
  click("DataOption_0");
  EXPECT_EQ(slot(1, 0)->text(), QStringLiteral("Private Pat"));
  // The chosen set again: still saved, blanked and loaded afresh.
  slot(1, 0)->setText(QStringLiteral("stale"));
  click("DataOption_0");
  EXPECT_EQ(slot(1, 0)->text(), QStringLiteral("Private Pat"));
  EXPECT_EQ(saved().DataLocation, 0);
}

TEST_F(OptionsWindow, AUserWhoCannotWriteTheCommonFolderSeesItGreyedAndThePrivateSetChosen) {
  put(0, 0, "Private Pat");
  ContactRecord common;
  common.main.name = ansi::padded("Common Cam");
  writeContact(commonFolder(), 0, 0, common);
  open();
  // The main window showed the common set while the user still had rights.
  session.settings.DataLocation = 1;
  edit->selectDataSet();
  ASSERT_EQ(slot(1, 0)->text(), QStringLiteral("Common Cam"));
  // By the time the options window opens nobody can write there (a file
  // stands where the folder was; even root cannot write into that).
  ASSERT_TRUE(QDir(folder()).rename("Data", "Data.gone"));
  QFile blocker(commonFolder().chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  openOptions();
  EXPECT_FALSE(button("DataOption_1")->isEnabled());
  EXPECT_TRUE(button("DataOption_0")->isChecked());
  EXPECT_FALSE(button("DataOption_1")->isChecked());
  EXPECT_EQ(saved().DataLocation, 0);
  EXPECT_EQ(slot(1, 0)->text(), QStringLiteral("Private Pat"));
  EXPECT_EQ(session.currentDataFolder, folder());
}

TEST_F(OptionsWindow, AChoiceTheArrowsMakeIsSavedAtOnceAndTheKeyboardStaysOnIt) {
  open();
  openOptions();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  MouseUpButton *auto0 = button("ModemOption_0");
  auto0->setFocus();
  QTest::keyClick(auto0, Qt::Key_Right);
  EXPECT_TRUE(button("ModemOption_1")->isChecked());
  EXPECT_EQ(saved().ModemPort, 1) << "the choice shown is the choice made";
  EXPECT_TRUE(button("ModemOption_1")->hasFocus());
  QTest::keyClick(button("ModemOption_1"), Qt::Key_Right);
  EXPECT_EQ(saved().ModemPort, 2);
  // Space on the edge check boxes, and Escape keeps everything.
  MouseUpButton *top = button("TopOption");
  top->setFocus();
  QTest::keyClick(top, Qt::Key_Space);
  EXPECT_EQ(saved().EdgeTop, 1);
  EXPECT_TRUE(top->hasFocus());
  QTest::keyClick(top, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(saved().ModemPort, 2);
  EXPECT_EQ(session.settings.ModemPort, 2);
}

// The focus frame, in a light and a dark palette: two rings (the text's
// colour and the window's) around the focused button, plainly apart from
// the button's face whether or not it is the chosen one.
TEST_F(OptionsWindow, TheKeyboardFocusIsPlainlyFramedInALightAndADarkPalette) {
  QPalette dark;
  for (auto [role, colour] : {std::pair{QPalette::Window, QColor(45, 45, 45)},
                              {QPalette::Button, QColor(53, 53, 53)},
                              {QPalette::ButtonText, QColor(Qt::white)},
                              {QPalette::WindowText, QColor(Qt::white)},
                              {QPalette::Highlight, QColor(42, 130, 218)},
                              {QPalette::HighlightedText, QColor(Qt::black)}})
    dark.setColor(role, colour);
  const QPalette light = QApplication::palette();
  open();
  for (const bool isLight : {true, false}) {
    const QPalette &palette = isLight ? light : dark;
    SCOPED_TRACE(isLight ? "light" : "dark");
    QApplication::setPalette(palette);
    openOptions();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    MouseUpButton *b = button("FunctionOption_5");
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    auto *frame = form->findChild<QWidget *>(QStringLiteral("KeyboardFocusFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // Around the button, in the same parent.
    EXPECT_EQ(frame->parentWidget(), b->parentWidget());
    EXPECT_TRUE(frame->geometry().contains(b->geometry()));
    const QImage shot = form->grab().toImage();
    shot.save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/options_focus_%1.png").arg(isLight ? "light" : "dark"));
    // The outer ring stands far apart from what lies around it.
    const QPoint ring = frame->mapTo(form.get(), QPoint(frame->width() / 2, 0));
    const QColor drawn(shot.pixel(ring));
    const QColor around = frame->parentWidget()->palette().color(QPalette::Window);
    EXPECT_GT(std::abs(drawn.red() - around.red()) + std::abs(drawn.green() - around.green()) +
                  std::abs(drawn.blue() - around.blue()),
              300)
        << drawn.name().toStdString() << " on " << around.name().toStdString();
    // A click gives no button the focus: no frame stays behind.
    QTest::mouseClick(button("FunctionOption_6"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    form.reset();
  }
  QApplication::setPalette(light);
}

// The country is a line of PhoneLinks.ini: a choice changes that line and
// leaves the others; the first entry leaves the country to the desktop.
TEST_F(OptionsWindow, TheCountryChosenIsTheKeyFilesCountryLineAndTheRestStays) {
  open();
  const QString links = session.folders.privateData + "PhoneLinks.ini";
  ASSERT_TRUE(putFileBytes(links, "InternationalPrefix=011\r\nCountry=US\r\n"));
  openOptions();
  auto *country = form->findChild<QComboBox *>(QStringLiteral("CountryBox"));
  ASSERT_NE(country, nullptr);
  EXPECT_EQ(country->currentData().toString(), "US");
  const int uk = country->findData(QStringLiteral("GB"));
  ASSERT_GT(uk, 0);
  country->setCurrentIndex(uk);
  emit country->activated(uk);
  EXPECT_EQ(readFileBytes(links), "InternationalPrefix=011\r\nCountry=GB\r\n");
  country->setCurrentIndex(0);
  emit country->activated(0);
  EXPECT_EQ(readFileBytes(links), "InternationalPrefix=011\r\nCountry=\r\n");
}

TEST_F(OptionsWindow, EscapeClosesTheWindowAndEveryChoiceStays) {
  open();
  openOptions();
  click("ModemOption_6");
  QTest::keyClick(button("ModemOption_6"), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(saved().ModemPort, 6);
}

TEST_F(OptionsWindow, TheKeyboardGoesThroughTheWindowAsItIsDrawnAndReturnPressesClose) {
  open();
  openOptions();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  // Tab: down the left half as drawn (the screen edges second among the
  // frames), then down the right half; in a row of option buttons it stops
  // on the chosen one, and the arrows go along the row.
  const QStringList expected{"HelpOnOff_0",   "AutoMinimizeOption_0", "FunctionOption_1", "TopOption",
                             "LeftOption",    "RightOption",          "BottomOption",     "DataOption_0",
                             "ModemOption_0", "DialRoadOption_0",     "CountryBox",       "AutostartOption",
                             "OKBtn",         "PhoneSystemBtn"};
  button("HelpOnOff_0")->setFocus(Qt::TabFocusReason);
  QStringList reached{QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(reached.join(' ').toStdString(), expected.join(' ').toStdString());

  // Right goes on from the end of the first row of keys to the next row,
  // carrying the choice when it was on the chosen key.
  click("FunctionOption_6");
  button("FunctionOption_6")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button("FunctionOption_6"), Qt::Key_Right);
  EXPECT_TRUE(button("FunctionOption_7")->hasFocus());
  EXPECT_TRUE(button("FunctionOption_7")->isChecked());
  EXPECT_EQ(saved().HotKey, 7);
  QTest::keyClick(button("FunctionOption_7"), Qt::Key_Left);
  EXPECT_TRUE(button("FunctionOption_6")->hasFocus());
  EXPECT_EQ(saved().HotKey, 6);

  auto *close = form->findChild<QPushButton *>(QStringLiteral("OKBtn"));
  close->setFocus(Qt::TabFocusReason);
  QTest::keyClick(close, Qt::Key_Return);
  EXPECT_FALSE(form->isVisible()) << "Return pressed the focused Close";
}

TEST_F(OptionsWindow, CloseClosesTheWindow) {
  open();
  openOptions();
  QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(OptionsWindow, ASettingThatCannotBeSavedIsToldAndStaysInEffect) {
  open();
  openOptions();
  // Something that is not a file stands where Dial.ini goes: no save can
  // replace it, whoever runs the test.
  ASSERT_TRUE(QFile::remove(settingsPath(folder())));
  ASSERT_TRUE(QDir().mkpath(settingsPath(folder())));
  const QString told = clickAnsweringTheBox("AutoMinimizeOption_1");
  // The box names the file and what stands in its place.
  EXPECT_TRUE(told.contains(QStringLiteral("Dial.ini is a folder"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("the next start will not have it"))) << told.toStdString();
  EXPECT_EQ(session.settings.AutoMinimize, 1);
  EXPECT_TRUE(button("AutoMinimizeOption_1")->isChecked());
}

TEST_F(OptionsWindow, TheStartWithTheSessionWritesAndRemovesItsEntryAndShowsWhetherItIsThere) {
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder() + "config"));
  const QString entry = folder() + "config/autostart/telvarin.desktop";
  open();
  openOptions();
  EXPECT_FALSE(button("AutostartOption")->isChecked());
  click("AutostartOption");
  EXPECT_TRUE(button("AutostartOption")->isChecked());
  QFile written(entry);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("\nExec="));
  click("AutostartOption");
  EXPECT_FALSE(button("AutostartOption")->isChecked());
  EXPECT_FALSE(QFileInfo::exists(entry));

  // An entry made by the user shows as on when the window opens.
  QFile own(entry);
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("[Desktop Entry]\nType=Application\nExec=telvarin\n");
  own.close();
  form.reset();
  openOptions();
  EXPECT_TRUE(button("AutostartOption")->isChecked());

  // The folder cannot take an entry: the switch says so and shows what is.
  ASSERT_TRUE(QDir(folder() + "config/autostart").removeRecursively());
  QFile blocker(folder() + "config/autostart");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  form.reset();
  openOptions();
  EXPECT_FALSE(button("AutostartOption")->isChecked());
  const QString told = clickAnsweringTheBox("AutostartOption");
  EXPECT_TRUE(told.startsWith("The start with the desktop session could not be changed: ")) << told.toStdString();
  EXPECT_FALSE(button("AutostartOption")->isChecked());
  form->grab().save(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/options_autostart.png"));
  if (config.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", config);
}
