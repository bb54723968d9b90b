#pragma once
// The real program set up to dial through a phone system, under its own
// display, with the password in a secret service on the test's own session
// bus: the contact Ann Archer in the first slot, the setup made with
// --phone-setup, and the ways a test sees what a dial did (the call log's
// rows, the message boxes).

#include "support/phone_rig.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"
#include "support/sync_rig.h"

#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/records.h"
#include "store/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPoint>
#include <QProcess>

#include <gtest/gtest.h>

namespace e2e {

class PhoneProgramFixture : public ProgramFixture {
protected:
  synctest::SecretService secrets{program.home()};

  // Ann Archer with `number`, and with `entryNumber` as her first
  // additional entry ("Office") when it is given.
  void writeAnn(const QString &number, const QString &entryNumber = {}) {
    ContactRecord ann;
    ann.main = {0x0080FFFF, ansi::padded("Ann Archer"), ansi::padded(number.toStdString().c_str()), ansi::padded("")};
    if (!entryNumber.isEmpty())
      ann.extra[0] = {0x00FFFFFF, ansi::padded("Office"), ansi::padded(entryNumber.toStdString().c_str()),
                      ansi::padded("")};
    QDir().mkpath(folder());
    writeContact(folder(), 0, 0, ann);
  }

  // Chooses the phone system for the program: `account` dials the user's
  // phone `phone`; the user's phone may ring `ringSeconds`. Does not start
  // the program. Call it under ASSERT_NO_FATAL_FAILURE.
  void choosePhoneSystem(const QString &account, const QString &phone, const QString &password, int ringSeconds = 30) {
    SettingsRecord s;
    s.AutoMinimize = 0;
    e2e::savePrivateSettings(folder(), s);
    QProcess *setup = program.startWith({"--phone-setup", account, "--phone", phone});
    setup->write(password.toUtf8() + "\n");
    setup->closeWriteChannel();
    // The setup tests what it saved: a phone system answering from this
    // test's own event loop must be let answer.
    ASSERT_TRUE(phonetest::waitFor([&] { return setup->state() == QProcess::NotRunning; }, 40000));
    ASSERT_EQ(setup->exitCode(), 0) << "--phone-setup refused";
    QFile conf(folder() + "Phone.conf");
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write(QStringLiteral("ring-seconds=%1\n").arg(ringSeconds).toUtf8());
    conf.close();
  }

  // The main window's floating Dial button over the first slot.
  void clickDialOfFirstSlot() {
    x.moveTo(window, QPoint((36 + 36 + 400) / 15, (36 + 402 + 120) / 15));
    x.moveTo(window, QPoint((36 + 36 + 420) / 15, (36 + 402 + 120) / 15));
    x.moveTo(window, QPoint((36 + 36 + 2568 - 300) / 15, (36 + 402 + 30 + 120) / 15));
    x.run("xdotool", {"click", "1"});
  }

  // The call log's rows as `columns` (an SQL expression over the table
  // calls), oldest first.
  QStringList loggedCalls(const QString &columns = QStringLiteral("outcome || ' ' || device")) const {
    QProcess q;
    q.start("sqlite3",
            {"-readonly", folder() + "Calls.sqlite", QStringLiteral("SELECT %1 FROM calls ORDER BY id").arg(columns)});
    q.waitForFinished(10000);
    return QString::fromUtf8(q.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }

  // Whether the newest call in the log has its outcome (is no longer the
  // line written as the dial started).
  bool lastCallSettled(QString *last) const {
    const QStringList calls = loggedCalls();
    if (calls.isEmpty() || calls.last().startsWith(QLatin1String("phone-unfinished "))) return false;
    *last = calls.last();
    return true;
  }

  // Waits for the dial's outcome in the log, answering any message box it
  // shows on the way. The first box shown is kept as a screenshot named `shot`;
  // `boxShown` tells whether there was one.
  QString waitForLoggedCall(const QString &shot = {}, int ms = 90000, bool *boxShown = nullptr) {
    bool shotTaken = shot.isEmpty();
    QString last;
    QHash<QString, QElapsedTimer> answered;
    phonetest::waitFor(
        [&] {
          if (lastCallSettled(&last)) return true;
          for (const QString &w : x.windowsNamed("^ Telvarin$"))
            if (x.isViewable(w) && w != window) {
              const bool box = x.windowName(w) == QLatin1String(" Telvarin") && messageBoxShown(w);
              if (box && boxShown) *boxShown = true;
              if (!shotTaken && box) {
                x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/") + shot + ".png");
                shotTaken = true;
              }
              // Escape, once to a box and again only if it is still there a
              // while later: the release of a Return that closed the box
              // reaches the main window, which opens the contact on it.
              if (box && (!answered.contains(w) || answered[w].hasExpired(3000))) {
                x.run("xdotool", {"key", "--window", w, "Escape"});
                answered[w].start();
              }
            }
          return false;
        },
        ms);
    return last;
  }

  // The dialing window carries a window role of its own; a message box
  // does not.
  bool messageBoxShown(const QString &w) const { return !dialingWindow(w); }
  bool dialingWindow(const QString &w) const {
    return x.run("xprop", {"-id", w, "WM_WINDOW_ROLE"}).contains(QLatin1String("telvarin-dialing"));
  }
};

} // namespace e2e
