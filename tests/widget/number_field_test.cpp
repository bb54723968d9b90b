// A number field of the editors takes phone-number characters however the
// text comes in: typed, from an input method, pasted or dropped.

#include "platform/desktop/alert_sound.h"
#include "ui/ansi_input.h"
#include "ui/number_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh window holding the field as its child, so the window owns it and deletes
// it; the filter is installed before the window is shown, and the field takes focus so that typed
// keys reach it.
class NumberField : public ::testing::Test {
protected:
  void SetUp() override {
    installNumberFilter(field);
    window.show();
    field->setFocus();
  }
  // Delivers finished text the way an input method does, as a commit string alone, sent straight
  // to the field.
  void commit(const QString &text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
  }
  QWidget window;
  EntryField *field = new EntryField(QStringLiteral("Number"), 25, &window);
};

TEST_F(NumberField, InputMethodTextAndPastesAreRefusedWholeWithOneAlert) {
  int alerts = alertSoundCount();
  // The whole string is refused for its letters and plus sign: nothing of it lands, and one alert
  // sounds rather than one for each bad character.
  commit(QStringLiteral("abc+1"));
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(alertSoundCount(), alerts + 1);

  commit(QStringLiteral("(234) 234-2345"));
  EXPECT_EQ(field->text(), QStringLiteral("(234) 234-2345"));

  alerts = alertSoundCount();
  // A paste is judged the same way: " x+44" leaves the text unchanged with one alert, while ",9#"
  // is added at the cursor with no further alert.
  QGuiApplication::clipboard()->setText(QStringLiteral(" x+44"));
  field->paste();
  EXPECT_EQ(field->text(), QStringLiteral("(234) 234-2345"));
  EXPECT_EQ(alertSoundCount(), alerts + 1);

  QGuiApplication::clipboard()->setText(QStringLiteral(",9#"));
  field->paste();
  EXPECT_EQ(field->text(), QStringLiteral("(234) 234-2345,9#"));
  EXPECT_EQ(alertSoundCount(), alerts + 1);
}

TEST_F(NumberField, TypedKeysKeepTheirOneAlertEach) {
  const int alerts = alertSoundCount();
  // Keys are judged one by one: the "+" alone is dropped with its alert, and the rest gives "1
  // (2)".
  QTest::keyClicks(field, QStringLiteral("+1 (2)"));
  EXPECT_EQ(field->text(), QStringLiteral("1 (2)"));
  EXPECT_EQ(alertSoundCount(), alerts + 1);
}

TEST_F(NumberField, AStoredNumberKeepsItsLettersWhileTheRestIsEdited) {
  const int alerts = alertSoundCount();
  // Text set by the program is not filtered, so a stored number keeps its letters and raises no
  // alert.
  field->setText(QStringLiteral("1-800-FLOWERS"));
  EXPECT_EQ(field->text(), QStringLiteral("1-800-FLOWERS"));
  EXPECT_TRUE(field->hasAcceptableInput());
  EXPECT_EQ(alertSoundCount(), alerts);

  // Moves the cursor to the end without selecting, so the keys typed next are appended.
  field->end(false);
  QTest::keyClicks(field, QStringLiteral(" 2"));
  EXPECT_EQ(field->text(), QStringLiteral("1-800-FLOWERS 2"));
  // Letters already in the text don't open the field to new ones: "S" is refused with one alert.
  commit(QStringLiteral("S"));
  EXPECT_EQ(field->text(), QStringLiteral("1-800-FLOWERS 2"));
  EXPECT_EQ(alertSoundCount(), alerts + 1);
}

} // namespace
