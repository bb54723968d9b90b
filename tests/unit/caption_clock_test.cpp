#include "startup/caption_clock.h"
#include "startup/single_instance.h"

#include <gtest/gtest.h>

#include <map>

TEST(CaptionClock, FormatsDayMonthYearAndTwelveHourTime) {
  struct Case { QDateTime at; const char *text; };
  const Case cases[] = {
      {QDateTime(QDate(2004, 3, 5), QTime(14, 7)), "Friday  5th Mar 04   2:07"},
      {QDateTime(QDate(2004, 6, 21), QTime(0, 5)), "Monday  21st Jun 04   00:05"},
      {QDateTime(QDate(2004, 6, 22), QTime(12, 30)), "Tuesday  22nd Jun 04   12:30"},
      {QDateTime(QDate(2004, 6, 23), QTime(13, 0)), "Wednesday  23rd Jun 04   1:00"},
      {QDateTime(QDate(2004, 6, 11), QTime(11, 59)), "Friday  11th Jun 04   11:59"},
      {QDateTime(QDate(2004, 5, 31), QTime(23, 9)), "Monday  31st May 04   11:09"},
      {QDateTime(QDate(2010, 12, 13), QTime(9, 0)), "Monday  13th Dec 10   9:00"},
  };
  for (const Case &c : cases) EXPECT_EQ(CaptionClockText(c.at), QString::fromLatin1(c.text)) << c.text;
}

TEST(CaptionClock, MainCaptionIsTitleTenSpacesAndClock) {
  EXPECT_EQ(mainWindowCaption("Friday  5th Mar 04   2:07"), " Telvarin          Friday  5th Mar 04   2:07");
}

TEST(CaptionClock, PreviousMinuteChangesOnlyTheTime) {
  const QString date = mainWindowCaption("Friday  5th Mar 04   ");
  const std::map<QString, QString> cases = {
      {"2:07", "2:06"}, {"2:00", "1:59"}, {"12:00", "11:59"}, {"11:00", "10:59"},
      {"00:00", "11:59"}, {"1:00", "12:59"}, {"10:00", " 9:59"}, {"00:10", "00:09"},
  };
  for (const auto &[now, before] : cases) {
    // The clock's own text for 10:00 is "10:00"; the earlier caption of a
    // one-digit hour keeps the text's length, so it gains a leading space.
    const QString previous = previousMinuteCaption(date + now);
    EXPECT_EQ(previous.size(), (date + now).size()) << now.toStdString();
    EXPECT_EQ(previous.right(before.size()), before) << now.toStdString();
    EXPECT_TRUE(previous.startsWith(date.left(date.size() - 1))) << now.toStdString();
  }
}

namespace {

class FakeWindows : public platform::WindowSystem {
public:
  std::map<QString, platform::WindowId> windows;
  platform::WindowId restored = 0;
  platform::WindowId findWindowByCaption(const QString &c) override {
    auto it = windows.find(c);
    return it == windows.end() ? 0 : it->second;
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

TEST(SingleInstance, FindsARunningCopyByThisOrThePreviousMinute) {
  const QDateTime now(QDate(2004, 3, 5), QTime(14, 0));
  const QString current = " Telvarin          Friday  5th Mar 04   2:00";
  const QString previous = " Telvarin          Friday  5th Mar 04   1:59";

  FakeWindows none;
  EXPECT_EQ(CheckSingleInstance(none, now), current);
  EXPECT_EQ(none.restored, 0u);

  for (const QString &caption : {current, previous}) {
    FakeWindows running;
    running.windows[caption] = 42;
    EXPECT_FALSE(CheckSingleInstance(running, now).has_value());
    EXPECT_EQ(running.restored, 42u);
  }
}
