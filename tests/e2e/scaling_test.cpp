// The main window and the contact editor under the desktop's text scaling:
// the font resolution (Xft.dpi) at 1x, 1.25x, 1.5x and 2x, and Qt's own scale
// factor at 2x. Places in twips grow with the fonts, so the windows grow as
// a whole and no caption is cut. Each window is saved as a picture to look at.

#include "support/main_window_fixture.h"
#include "support/x_session.h"

#include "editor/contact_editor.h"
#include "editor/contact_editor_layout.h"
#include "platform/desktop/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>

namespace {

struct Scale {
  const char *name;
  int fontDpi;        // Xft.dpi of the desktop
  double scaleFactor; // QT_SCALE_FACTOR
};

class Scaling : public MainWindowFixture, public ::testing::WithParamInterface<Scale> {
protected:
  void SetUp() override {
    const Scale s = GetParam();
    // What xrdb does: the desktop's resources on the root window, which Qt
    // reads when it connects.
    x.run(QStringLiteral("xprop"), {"-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                    QStringLiteral("Xft.dpi:\t%1\n").arg(s.fontDpi)});
    qputenv("DISPLAY", x.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(s.scaleFactor));
    app = std::make_unique<QApplication>(argc, argv);
    session.folders.program = folder();
    put(0, 0, "Bartholomew Fielding", "+44 (0)20 7946 0958", "bartholomew@example.org");
    put(0, 1, "Ann", "555 1");
    open();
  }
  void TearDown() override {
    edit.reset();
    app.reset();
    qunsetenv("QT_SCALE_FACTOR");
  }

  void save(QWidget &window, const char *what) {
    const QString path = QStringLiteral(TELVARIN_SCREENSHOT_DIR "/scaling_%1_%2.png").arg(what, GetParam().name);
    EXPECT_TRUE(window.grab().save(path)) << qPrintable(path);
  }

  e2e::XSession x;
  std::unique_ptr<QApplication> app;
  int argc = 1;
  char programName[16] = "scaling_test";
  char *argv[2] = {programName, nullptr};
};

// Every caption that shows in `window` fits its control, and every control
// lies inside the control that holds it. Returns what is cut.
QStringList cutCaptions(QWidget &window) {
  QStringList cut;
  constexpr int kSlack = 2; // pixels of rounding
  for (QWidget *w : window.findChildren<QWidget *>()) {
    if (!w->isVisibleTo(&window) || w->objectName() == QLatin1String("Holdfocus")) continue;
    const QRect inside = w->parentWidget()->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (!inside.contains(w->geometry()))
      cut << QStringLiteral("%1 reaches out of %2").arg(w->objectName(), w->parentWidget()->objectName());
    int needed = 0, room = 0;
    if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && !label->text().isEmpty()) {
      needed = label->fontMetrics().horizontalAdvance(label->text());
      room = label->contentsRect().width() - label->indent() - 2 * label->margin();
      if (label->fontMetrics().height() > label->contentsRect().height() + kSlack)
        cut << QStringLiteral("%1 is lower than its text").arg(w->objectName());
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
      needed = check->sizeHint().width();
      room = check->width();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty()) {
      needed = button->fontMetrics().horizontalAdvance(button->text());
      room = button->width() - 4;
      if (button->fontMetrics().height() > button->height() + kSlack)
        cut << QStringLiteral("%1 is lower than its caption").arg(w->objectName());
    }
    if (needed > room + kSlack)
      cut << QStringLiteral("%1 needs %2 px, has %3").arg(w->objectName()).arg(needed).arg(room);
  }
  return cut;
}

// A fractional scale may round the window's size by a pixel.
void expectSizeNear(QSize shown, QSize laidOut) {
  EXPECT_NEAR(shown.width(), laidOut.width(), 1);
  EXPECT_NEAR(shown.height(), laidOut.height(), 1);
}

} // namespace

TEST_P(Scaling, TheMainWindowGrowsAsAWholeAndCutsNoCaption) {
  const Scale s = GetParam();
  // Qt turns the font resolution into a scale of the whole window, its own
  // scale factor likewise: twips stay 15 to the (scaled) pixel.
  EXPECT_NEAR(edit->devicePixelRatioF(), s.fontDpi / 96.0 * s.scaleFactor, 0.01);
  expectSizeNear(edit->size(), Twips::toPixels(mainwindowlayout::kClientSize));
  const QStringList cut = cutCaptions(*edit);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
  save(*edit, "main");
}

TEST_P(Scaling, TheContactEditorGrowsAsAWholeAndCutsNoCaption) {
  pointing.setEditorSlot(SlotRef{1, 0});
  ContactEditor editor(session, *edit, pointing, modals);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  expectSizeNear(editor.size(), Twips::toPixels(contacteditorlayout::kClientSize));
  const QStringList cut = cutCaptions(editor);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
  save(editor, "editor");
  editor.closeEditor();
}

INSTANTIATE_TEST_SUITE_P(DesktopScales, Scaling,
                         ::testing::Values(Scale{"1x", 96, 1.0}, Scale{"1_25x", 120, 1.0}, Scale{"1_5x", 144, 1.0},
                                           Scale{"2x", 192, 1.0}, Scale{"2x_scale_factor", 96, 2.0}),
                         [](const ::testing::TestParamInfo<Scale> &info) { return std::string(info.param.name); });
