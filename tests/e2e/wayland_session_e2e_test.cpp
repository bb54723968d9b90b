// The program on a Wayland desktop, where it runs through XWayland and
// neither another program's key nor the screen edges reach it (here an
// X display of Xvfb, with the session named Wayland's as a desktop names
// it): the first run's help gives the command for the desktop's shortcut,
// and Options shows the screen edges as not to be chosen, saying why. Read
// as a screen reader reads it (tests/e2e/atspi/walk.py), in English, German
// and French.

#include "support/program_fixture.h"
#include "support/screen_reader.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

struct Language {
  const char *code;   // the translation's name, "en" for none
  const char *locale; // LANG
};

class OnAWaylandDesktop : public ProgramFixture, public ::testing::WithParamInterface<Language> {
protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(prepareScreenReader(runtime.path(), env));
    if (QString::fromLatin1(GetParam().code) != QLatin1String("en")) {
      const QString qm = QStringLiteral(TELVARIN_BINARY_DIR "/translations/telvarin_%1.qm").arg(GetParam().code);
      ASSERT_TRUE(translator.load(qm)) << qPrintable(qm);
    }
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().locale));
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.insert(QString::fromLatin1(name), QString());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
  }
  QString shown(const char *context, const char *source) const {
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
  }
  // What a screen reader finds in the program's windows now.
  QString walk() const { return walkProgram(x, pid); }
  // Waits until a line of the walk satisfies `fits`; the last walk otherwise.
  bool walkShows(const std::function<bool(const QString &)> &fits, QString &last) const {
    return waitUntil([&] {
      last = walk();
      for (const QString &line : last.split('\n'))
        if (fits(line.trimmed())) return true;
      return false;
    });
  }
  QString screenshotPath(const char *what) const {
    return QStringLiteral(TELVARIN_SCREENSHOT_DIR "/wayland_%1_%2.png").arg(QLatin1String(what), GetParam().code);
  }

  QTemporaryDir runtime;
  QTranslator translator;
  QProcessEnvironment env;
  qint64 pid = 0;
};

} // namespace

TEST_P(OnAWaylandDesktop, TheHelpGivesTheShortcutsCommandAndTheEdgesAreNotOffered) {
  window = program.startShown(env);
  ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
  pid = program.processes().front()->processId();

  QString last;
  EXPECT_TRUE(walkShows([](const QString &line) { return line.contains(QLatin1String("telvarin --toggle")); }, last))
      << "the first run's help does not give the shortcut's command:\n"
      << qPrintable(last);
  x.screenshot(screenshotPath("first_run"));

  x.run("xdotool", {"windowactivate", "--sync", window});
  x.run("xdotool", {"key", "ctrl+o"});
  QString options;
  ASSERT_TRUE(waitUntil([&] {
    return !(options = x.viewableNamed(QStringLiteral("^") + shown("SettingsForm", " Options") + "$")).isEmpty();
  })) << "no Options window";
  ASSERT_TRUE(x.ready(options));
  const QString top = QStringLiteral("check box | ") + shown("SettingsForm", "Top") + QStringLiteral(" |");
  EXPECT_TRUE(walkShows([&](const QString &line) { return line.startsWith(top) && line.contains("disabled"); }, last))
      << "the top screen edge is offered on a Wayland desktop:\n"
      << qPrintable(last);

  // The frame's quick help says why.
  x.moveTo(options, QPoint((120 + 5000) / 15, (1980 + 90) / 15)); // beside the frame's caption
  EXPECT_TRUE(walkShows([](const QString &line) { return line.contains(QLatin1String("Wayland")); }, last))
      << "the screen edges' help does not say why they are not offered:\n"
      << qPrintable(last);
  x.screenshot(screenshotPath("options"));
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanAndFrench, OnAWaylandDesktop,
                         ::testing::Values(Language{"en", "en_US.UTF-8"}, Language{"de", "de_DE.UTF-8"},
                                           Language{"fr", "fr_FR.UTF-8"}),
                         [](const auto &info) { return std::string(info.param.code); });
