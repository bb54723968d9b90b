#include "platform/desktop/alert_sound.h"

#include <QByteArray>
#include <QProcess>

#include <gtest/gtest.h>

// Wherever it runs (with or without a sound card), alerts leave at most one
// line on stderr for the whole run.
TEST(AlertSound, KeepsStderrToOneLineAtMost) {
  QProcess probe;
  probe.start(QStringLiteral(ALERT_PROBE), {QStringLiteral("5")});
  ASSERT_TRUE(probe.waitForFinished(60000));
  EXPECT_EQ(probe.exitCode(), 0);
  const QByteArray errors = probe.readAllStandardError();
  EXPECT_LE(errors.count('\n'), 1) << errors.constData();
}

// The sound library is loaded by the first alert, not with the program.
TEST(AlertSound, TheSoundLibraryIsLoadedAtTheFirstAlert) {
  QProcess probe;
  probe.start(QStringLiteral(ALERT_PROBE), {QStringLiteral("1")});
  ASSERT_TRUE(probe.waitForFinished(60000));
  EXPECT_EQ(probe.readAllStandardOutput().trimmed(), "loaded before: 0 after: 1");
}
