// The real program on a German and on a French desktop (LANG alone, as a
// desktop session sets it): its main window, the options, the editor, a
// message box and the tray menu speak the desktop's language. What each
// shows is read as a screen reader reads it (tests/e2e/atspi/walk.py) and
// compared with the translation the program ships.

#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/screen_reader.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/records.h"
#include "store/settings.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

struct Language {
  const char *code;   // the translation's name
  const char *locale; // LANG
};

class InTheDesktopsLanguage : public ProgramFixture, public ::testing::WithParamInterface<Language> {
protected:
  void SetUp() override {
    // The accessibility bus puts its socket in the run-time folder: this
    // test's own, started by this test's session bus.
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(prepareScreenReader(runtime.path(), env));
    const QString qm = QStringLiteral(TELVARIN_BINARY_DIR "/translations/telvarin_%1.qm").arg(GetParam().code);
    ASSERT_TRUE(translator.load(qm)) << qPrintable(qm);
    savePrivateSettings(folder(), SettingsRecord{});
    ContactRecord r;
    r.main = {0x00FFFFFF, ansi::padded("Ann Archer"), ansi::padded("555 0100"), ansi::padded("")};
    writeContact(folder(), 0, 0, r);
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().locale));
    // A session that names no other language: LANG alone decides.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.insert(QString::fromLatin1(name), QString());
  }

  // The shipped translation of `source`; the test stops where there is none.
  QString shown(const char *context, const char *source) {
    const QString text = translator.translate(context, source);
    EXPECT_FALSE(text.isEmpty()) << "no " << GetParam().code << " translation of \"" << source << "\"";
    return text.isEmpty() ? QString::fromUtf8(source) : text;
  }

  // What a screen reader finds in every window the program shows now, and
  // hears while the xdotool commands `then` run.
  QString walk(const QString &then = {}) { return walkProgram(x, pid, then); }
  bool walkLists(const QString &role, const QString &name) {
    QString last;
    const bool found = waitUntil([&] {
      last = walk();
      for (const QString &line : last.split('\n'))
        if (line.trimmed().startsWith(role + QStringLiteral(" | ") + name + QStringLiteral(" |"))) return true;
      return false;
    });
    if (!found) ADD_FAILURE() << "not read: " << qPrintable(role + " | " + name) << "\n" << qPrintable(last);
    return found;
  }
  QString viewable(const QString &caption) {
    QString w;
    waitUntil([&] {
      return !(w = x.viewableNamed(QStringLiteral("^") + QRegularExpression::escape(caption) + "$")).isEmpty();
    });
    return w;
  }
  void keys(const QStringList &sequence) {
    for (const QString &k : sequence) x.run("xdotool", {"key", "--delay", "60", k});
  }

  QTemporaryDir runtime;
  QTranslator translator;
  QProcessEnvironment env;
  qint64 pid = 0;
};

} // namespace

TEST_P(InTheDesktopsLanguage, TheWindowsTheBoxesAndTheTrayMenuSpeakIt) {
  QProcess *first = program.start(env);
  pid = first->processId();
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); })) << "no main window";
  // A second start in the same language finds the copy by its caption.
  ASSERT_TRUE(program.start(env)->waitForFinished(10000));
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the main window did not come up";
  x.run("xdotool", {"windowactivate", "--sync", window});

  // The caption names the day in the desktop's language.
  const QLocale locale(QString::fromLatin1(GetParam().code));
  EXPECT_TRUE(waitUntil([&] {
    return x.windowName(window).contains(locale.dayName(QDate::currentDate().dayOfWeek()));
  })) << qPrintable(x.windowName(window));
  walkLists(QStringLiteral("push button"), shown("MainWindowButtons", "&Options").remove(QLatin1Char('&')));

  keys({"ctrl+o"});
  const QString options = viewable(shown("SettingsForm", " Options"));
  ASSERT_FALSE(options.isEmpty()) << "no options window under its translated caption";
  walkLists(QStringLiteral("push button"), shown("SettingsForm", "Close"));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/language_options_%1.png").arg(GetParam().code));
  x.run("xdotool", {"windowactivate", "--sync", options});
  keys({"Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(options); }));

  // A search that finds nothing ends in a message box.
  x.run("xdotool", {"windowactivate", "--sync", window});
  keys({"space"});
  x.run("xdotool", {"type", "--delay", "60", "zzz"});
  keys({"Return"});
  walkLists(QStringLiteral("label"), shown("MainWindowSearch", "Search complete !"));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/language_box_%1.png").arg(GetParam().code));
  keys({"Return"});

  // The editor, opened on a contact found by name.
  x.run("xdotool", {"windowactivate", "--sync", window});
  keys({"Escape", "space"});
  x.run("xdotool", {"type", "--delay", "60", "ann"});
  keys({"Return", "F2"});
  const QString editor = viewable(shown("ContactFields", "Contact - %1").arg(QStringLiteral("Ann Archer")));
  ASSERT_FALSE(editor.isEmpty()) << "no editor under its translated caption";
  walkLists(QStringLiteral("push button"), shown("ContactEditor", "Save and Exit"));
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/language_editor_%1.png").arg(GetParam().code));
  keys({"Escape"});
  ASSERT_TRUE(waitUntil([&] { return !x.isViewable(editor); }));

  // The tray menu.
  QString icon;
  ASSERT_TRUE(waitUntil([&] {
    for (const QString &w : x.run("xdotool", {"search", "--class", "telvarin"}).split('\n', Qt::SkipEmptyParts)) {
      const QRect r = x.outerGeometry(w);
      if (x.isViewable(w) && r.width() <= 64 && r.height() <= 64) return !(icon = w).isEmpty();
    }
    return false;
  })) << "no tray icon";
  x.run("xdotool", {"mousemove", "--window", icon, "8", "8"});
  x.run("xdotool", {"click", "3"});
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/language_tray_%1.png").arg(GetParam().code));
  // A pop-up menu is no window of the program's tree: it is heard as the
  // arrows move over its items.
  const QString heard = walk(QStringLiteral("key Down"));
  EXPECT_TRUE(
      heard.contains(QStringLiteral("focused | menu item | ") + shown("TrayIcon", "Show") + QStringLiteral(" |")))
      << qPrintable(heard.right(3000));
  keys({"Escape"});
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, InTheDesktopsLanguage,
                         ::testing::Values(Language{"de", "de_DE.UTF-8"}, Language{"fr", "fr_FR.UTF-8"}),
                         [](const auto &info) { return std::string(info.param.code); });
