/*
 * Tests how the main window caption is built from a clock string, and how a copy already running
 * is found by that caption. captionClockText formats a date-time as weekday, day with its ordinal,
 * month abbreviation, two-digit year and a twelve-hour time. mainWindowCaption puts the title in
 * front of that text. previousMinuteCaption must match what formatting the time one minute earlier
 * gives. checkSingleInstance runs against a fake window system that counts lookups and records
 * restore requests. It returns the caption to use when no copy is found, and nothing when one is
 * found and asked to restore.
 */
#include "startup/single_instance.h"
#include "ui/caption_clock.h"

#include <gtest/gtest.h>

#include <map>

// Worked cases: 14:07 shows "2:07", 12:30 stays "12:30", 0:05 shows "00:05" and 23:09 shows
// "11:09". The day suffixes cover st, nd and rd, and the 11th takes th.
TEST(CaptionClock, FormatsDayMonthYearAndTwelveHourTime) {
  struct Case {
    QDateTime at;
    const char *text;
  };
  const Case cases[] = {
      {QDateTime(QDate(2004, 3, 5), QTime(14, 7)), "Friday  5th Mar 04   2:07"},
      {QDateTime(QDate(2004, 6, 21), QTime(0, 5)), "Monday  21st Jun 04   00:05"},
      {QDateTime(QDate(2004, 6, 22), QTime(12, 30)), "Tuesday  22nd Jun 04   12:30"},
      {QDateTime(QDate(2004, 6, 23), QTime(13, 0)), "Wednesday  23rd Jun 04   1:00"},
      {QDateTime(QDate(2004, 6, 11), QTime(11, 59)), "Friday  11th Jun 04   11:59"},
      {QDateTime(QDate(2004, 5, 31), QTime(23, 9)), "Monday  31st May 04   11:09"},
      {QDateTime(QDate(2010, 12, 13), QTime(9, 0)), "Monday  13th Dec 10   9:00"},
  };
  // The expected text is streamed after each check so a failure names its case.
  for (const Case &c : cases) EXPECT_EQ(captionClockText(c.at), QString::fromLatin1(c.text)) << c.text;
}

TEST(CaptionClock, MainCaptionIsTitleTenSpacesAndClock) {
  // The title " Telvarin" with its leading space is followed by exactly ten spaces and then the
  // clock text.
  EXPECT_EQ(mainWindowCaption("Friday  5th Mar 04   2:07"), " Telvarin          Friday  5th Mar 04   2:07");
}

// Seconds are dropped before going back a minute: 14:07:30 gives 2:06 and 10:00:01 gives 9:59.
TEST(CaptionClock, PreviousMinuteIsWhatTheClockShowedAMinuteEarlier) {
  // Hour and day boundaries included: the hour text changes width at 10:00
  // and 1:00, runs from 12 to 1 at 13:00 and from "11" to "00" at midnight,
  // where the date turns back too.
  struct Case {
    QDateTime now;
    const char *before;
  };
  const Case cases[] = {
      {QDateTime(QDate(2004, 3, 5), QTime(14, 7, 30)), "Friday  5th Mar 04   2:06"},
      {QDateTime(QDate(2004, 3, 5), QTime(14, 0)), "Friday  5th Mar 04   1:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(0, 10)), "Friday  5th Mar 04   00:09"},
      {QDateTime(QDate(2004, 3, 5), QTime(1, 0)), "Friday  5th Mar 04   00:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(10, 0, 1)), "Friday  5th Mar 04   9:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(11, 0)), "Friday  5th Mar 04   10:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(12, 0)), "Friday  5th Mar 04   11:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(13, 0)), "Friday  5th Mar 04   12:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(22, 0)), "Friday  5th Mar 04   9:59"},
      {QDateTime(QDate(2004, 3, 6), QTime(0, 0)), "Friday  5th Mar 04   11:59"},
      {QDateTime(QDate(2004, 3, 1), QTime(0, 0, 59)), "Sunday  29th Feb 04   11:59"},
      {QDateTime(QDate(2005, 1, 1), QTime(0, 0)), "Friday  31st Dec 04   11:59"},
  };
  for (const Case &c : cases) {
    // Each case is checked two ways, and previousMinuteCaption must equal the caption formatted
    // from now minus 60 seconds.
    const QString expected = mainWindowCaption(QString::fromLatin1(c.before));
    EXPECT_EQ(previousMinuteCaption(c.now), expected) << c.before;
    // What a copy started a minute earlier really put into its caption.
    EXPECT_EQ(mainWindowCaption(captionClockText(c.now.addSecs(-60))), expected) << c.before;
  }
}

namespace {

// findOtherWindow returns the id of the first listed caption present in the map, or 0, and counts
// each call. askToRestore records the id it is given, and the other overrides do nothing.
class FakeWindows : public platform::WindowSystem {
public:
  // Caption of a pretend running copy, mapped to its window id.
  std::map<QString, platform::WindowId> windows;
  // Stays 0 unless askToRestore was called.
  platform::WindowId restored = 0;
  int lookups = 0;
  platform::WindowId findOtherWindow(const QStringList &captions) override {
    ++lookups;
    // Captions are tried in list order, so the preference test below holds only if
    // checkSingleInstance lists the current minute's caption before the previous one.
    for (const QString &c : captions) {
      auto it = windows.find(c);
      if (it != windows.end()) return it->second;
    }
    return 0;
  }
  void askToRestore(platform::WindowId w) override { restored = w; }
  platform::WindowId activeWindow() override { return 0; }
  void activate(QWidget *) override {}
  void setTopmost(platform::WindowId) override {}
  void clearTopmost(platform::WindowId) override {}
  QMargins frameExtents(platform::WindowId) override { return {}; }
  void requestFrameExtents(platform::WindowId) override {}
};

} // namespace

// Each case crosses a boundary: 2:00 against 1:59, 10:00 against 9:59 where the hour widens, and
// midnight, where the previous minute's caption also carries the previous day.
TEST(SingleInstance, FindsARunningCopyByThisOrThePreviousMinute) {
  struct Case {
    QDateTime now;
    const char *current, *previous;
  };
  const Case cases[] = {
      {QDateTime(QDate(2004, 3, 5), QTime(14, 0)), "Friday  5th Mar 04   2:00", "Friday  5th Mar 04   1:59"},
      {QDateTime(QDate(2004, 3, 5), QTime(10, 0, 1)), "Friday  5th Mar 04   10:00", "Friday  5th Mar 04   9:59"},
      {QDateTime(QDate(2004, 3, 6), QTime(0, 0, 1)), "Saturday  6th Mar 04   00:00", "Friday  5th Mar 04   11:59"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.current);
    const QString current = mainWindowCaption(QString::fromLatin1(c.current));
    FakeWindows none;
    // With no window found, the current minute's caption comes back and nothing is restored.
    EXPECT_EQ(checkSingleInstance(none, c.now), current);
    EXPECT_EQ(none.restored, 0u);

    // A copy showing either minute is found, asked to restore, and no caption is returned.
    for (const char *shown : {c.current, c.previous}) {
      FakeWindows running;
      running.windows[mainWindowCaption(QString::fromLatin1(shown))] = 42;
      EXPECT_FALSE(checkSingleInstance(running, c.now).has_value()) << shown;
      EXPECT_EQ(running.restored, 42u) << shown;
      // Both captions must go to findOtherWindow in a single call.
      EXPECT_EQ(running.lookups, 1) << "both captions in one look";
    }

    // A copy showing this minute is preferred to one showing the last.
    FakeWindows both;
    both.windows[mainWindowCaption(QString::fromLatin1(c.previous))] = 41;
    both.windows[current] = 42;
    EXPECT_FALSE(checkSingleInstance(both, c.now).has_value());
    EXPECT_EQ(both.restored, 42u);
  }
}
