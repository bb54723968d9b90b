// A second start on a desktop set to another language than the running
// copy's (a user who changed LANG, a terminal of another locale) finds the
// running copy all the same, brings it forward and ends: one copy runs.

#include "support/x_session.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

QProcessEnvironment speaking(const char *locale) {
  QProcessEnvironment env;
  env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
  for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.insert(QString::fromLatin1(name), QString());
  return env;
}

} // namespace

TEST(SecondStartInAnotherLanguage, FindsTheRunningCopyWhateverItsCaptionSays) {
  XSession x;
  Program program{x};
  const QString window = program.startShown(speaking("en_US.UTF-8"));
  ASSERT_FALSE(window.isEmpty()) << "the first copy did not come up";
  x.run("xdotool", {"windowminimize", "--sync", window});

  for (const char *locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(locale);
    QProcess *second = program.start(speaking(locale));
    ASSERT_TRUE(second->waitForFinished(20000)) << "the second start runs on as a second copy";
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(x.windowsNamed("^ Telvarin {10}").size(), 1) << "a second main window";
    EXPECT_TRUE(waitUntil([&] { return x.isViewable(window); })) << "the running copy did not come forward";
    x.run("xdotool", {"windowminimize", "--sync", window});
  }
}
