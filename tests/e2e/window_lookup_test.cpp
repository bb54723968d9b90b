// Finding another program's window by its caption on a real X server with
// a window manager, among hundreds of other windows: managed and withdrawn
// windows, both kinds of name, the order of preference of the captions, and
// the program's own windows left out. Each answer is asked both of a single
// look and of the view kept current from the display's events.

#include "support/other_windows.h"
#include "support/x_client_fixture.h"

#include "platform/x11/window_system.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

enum class Look { Once, Watched };
void PrintTo(Look look, std::ostream *out) { *out << (look == Look::Once ? "a single look" : "the watched view"); }

class WindowLookup : public XClientFixture, public ::testing::WithParamInterface<Look> {
protected:
  void SetUp() override {
    XClientFixture::SetUp();
    windows = platform::createX11WindowSystem();
    if (GetParam() == Look::Watched) windows->watchOtherWindows();
    others = std::make_unique<OtherWindows>(x.display().toLocal8Bit().constData());
    others->resize(300);
  }
  void TearDown() override {
    others.reset();
    windows.reset();
    XClientFixture::TearDown();
  }

  std::unique_ptr<platform::WindowSystem> windows;
  std::unique_ptr<OtherWindows> others;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Either, WindowLookup, ::testing::Values(Look::Once, Look::Watched),
                         [](const auto &info) { return info.param == Look::Once ? "Once" : "Watched"; });

TEST_P(WindowLookup, FindsEveryKindOfWindowAmongThreeHundred) {
  using Kind = OtherWindows::NameKind;
  struct Case {
    QByteArray stored;
    Kind kind;
    bool mapped;
    QString caption;
  };
  const Case cases[] = {
      {"Zo\xC3\xAB's notes \xE2\x82\xAC", Kind::NetWmName, true, QStringLiteral("Zoë's notes €")},
      {"Hidden in the tray", Kind::NetWmName, false, QStringLiteral("Hidden in the tray")},
      {"Caf\xE9 menu", Kind::Latin1WmName, true, QStringLiteral("Café menu")},
      {"Withdrawn Latin \xE9", Kind::Latin1WmName, false, QStringLiteral("Withdrawn Latin é")},
  };
  for (const Case &c : cases) {
    const xcb_window_t w = others->addNamed(c.stored, c.kind, c.mapped);
    EXPECT_EQ(windows->findOtherWindow({c.caption}), w) << c.caption.toStdString();
  }
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Hidden in the")}), 0u);
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Hidden in the tray.")}), 0u);
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Another program's window 299")}) != 0, true);
}

TEST_P(WindowLookup, TheFirstCaptionAnyWindowCarriesWins) {
  using Kind = OtherWindows::NameKind;
  const xcb_window_t previous = others->addNamed("Copy 2:07", Kind::NetWmName, true);
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Copy 2:08"), QStringLiteral("Copy 2:07")}), previous);
  const xcb_window_t current = others->addNamed("Copy 2:08", Kind::NetWmName, false);
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Copy 2:08"), QStringLiteral("Copy 2:07")}), current);
  EXPECT_EQ(windows->findOtherWindow({}), 0u);
}

TEST_P(WindowLookup, TheProgramsOwnWindowsAreLeftOut) {
  const QString caption = QStringLiteral(" Telvarin          Friday  5th Mar 04   2:07");
  QWidget shown;
  shown.setWindowTitle(caption);
  shown.show();
  QWidget hidden;
  hidden.setWindowTitle(caption);
  hidden.winId();
  ASSERT_TRUE(e2e::waitUntil([&] {
    QApplication::processEvents();
    return !x.windowsNamed("^ Telvarin {10}Friday").isEmpty();
  }));
  EXPECT_EQ(windows->findOtherWindow({caption}), 0u);
  const xcb_window_t twin = others->addNamed(caption.toUtf8(), OtherWindows::NameKind::NetWmName, false);
  EXPECT_EQ(windows->findOtherWindow({caption}), twin);
}

// The root's name of the window manager, as it was before a test changed
// it, put back when the test ends (however it ends).
struct WindowManagerCheckKept {
  explicit WindowManagerCheckKept(OtherWindows &others) : others(others) {
    xcb_connection_t *c = others.connection();
    const char *name = "_NET_SUPPORTING_WM_CHECK";
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr);
    if (reply) check = reply->atom;
    std::free(reply);
    auto *current =
        xcb_get_property_reply(c, xcb_get_property(c, false, others.root(), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    read = current != nullptr;
    if (current)
      saved = QByteArray(static_cast<const char *>(xcb_get_property_value(current)),
                         xcb_get_property_value_length(current));
    std::free(current);
  }
  ~WindowManagerCheckKept() {
    xcb_change_property(others.connection(), XCB_PROP_MODE_REPLACE, others.root(), check, XCB_ATOM_WINDOW, 32,
                        uint32_t(saved.size() / 4), saved.constData());
    others.xcb_aux_sync();
  }
  OtherWindows &others;
  xcb_atom_t check = XCB_ATOM_NONE;
  bool read = false;
  QByteArray saved;
};

// The window manager's own windows are skipped by the ids its client was
// given; the window the root names as the window manager's counts only when
// it names itself too. A name left behind by a window manager that went, or
// set by some other program, must hide none of that program's windows.
TEST_P(WindowLookup, AWindowManagerNameThatDoesNotHoldHidesNoWindow) {
  xcb_connection_t *c = others->connection();
  const WindowManagerCheckKept kept(*others);
  ASSERT_NE(kept.check, xcb_atom_t(XCB_ATOM_NONE));
  ASSERT_TRUE(kept.read);
  const xcb_atom_t check = kept.check;
  const auto nameOnRoot = [&](xcb_window_t w) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, others->root(), check, XCB_ATOM_WINDOW, 32, 1, &w);
    others->xcb_aux_sync();
  };

  struct Case {
    const char *what;
    bool gone;
  };
  const Case cases[] = {{"a window that does not name itself", false}, {"a window that is gone", true}};
  int n = 0;
  for (const Case &k : cases) {
    const xcb_window_t named = others->addNamed("Named on the root", OtherWindows::NameKind::NetWmName, false);
    if (k.gone) others->destroy(named);
    nameOnRoot(named);
    const QByteArray caption = "Withdrawn beside it " + QByteArray::number(++n);
    const xcb_window_t hidden = others->addNamed(caption, OtherWindows::NameKind::NetWmName, false);
    EXPECT_EQ(windows->findOtherWindow({QString::fromUtf8(caption)}), hidden) << k.what;
  }
}

// A window manager that ends leaves its ids to the display, which gives
// them to the next program to connect: that program's windows are found.
TEST_P(WindowLookup, AProgramGivenTheIdsOfAWindowManagerThatEndedIsFound) {
  xcb_connection_t *c = others->connection();
  const WindowManagerCheckKept kept(*others);
  ASSERT_NE(kept.check, xcb_atom_t(XCB_ATOM_NONE));
  ASSERT_TRUE(kept.read);
  const xcb_atom_t check = kept.check;

  const QByteArray display = x.display().toLocal8Bit();
  uint32_t endedIds = 0;
  {
    OtherWindows windowManager(display.constData());
    const xcb_window_t self =
        windowManager.addNamed("Window manager's check", OtherWindows::NameKind::NetWmName, false);
    xcb_change_property(windowManager.connection(), XCB_PROP_MODE_REPLACE, self, check, XCB_ATOM_WINDOW, 32, 1, &self);
    xcb_change_property(windowManager.connection(), XCB_PROP_MODE_REPLACE, others->root(), check, XCB_ATOM_WINDOW, 32,
                        1, &self);
    windowManager.xcb_aux_sync();
    EXPECT_EQ(windows->findOtherWindow({QStringLiteral("No such window")}), 0u); // the view, if any, is open now
    endedIds = self & ~xcb_get_setup(c)->resource_id_mask;
  }
  OtherWindows later(display.constData());
  const xcb_window_t hidden = later.addNamed("Started after it", OtherWindows::NameKind::NetWmName, false);
  ASSERT_EQ(hidden & ~xcb_get_setup(c)->resource_id_mask, endedIds) << "the display gave other ids this time";
  EXPECT_EQ(windows->findOtherWindow({QStringLiteral("Started after it")}), hidden);
}
