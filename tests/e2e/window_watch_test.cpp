// The view of other programs' windows that the housekeeping tick looks in,
// kept current from a real X server's events with a window manager running:
// windows that come after the view started, renames, windows closed,
// withdrawn and shown again, and a flood of windows coming and going while
// the program looks. A single look at the display is the yardstick.

#include "support/other_windows.h"
#include "support/x_client_fixture.h"

#include "platform/x11/window_system.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Kind = OtherWindows::NameKind;

class WindowWatch : public XClientFixture {
protected:
  void SetUp() override {
    XClientFixture::SetUp();
    watched = platform::createX11WindowSystem();
    watched->watchOtherWindows();
    once = platform::createX11WindowSystem();
    others = std::make_unique<OtherWindows>(displayName().constData());
    others->resize(30);
    // The view starts with the first look.
    EXPECT_EQ(watched->findOtherWindow({QStringLiteral("Another program's window 29")}),
              once->findOtherWindow({QStringLiteral("Another program's window 29")}));
  }
  void TearDown() override {
    others.reset();
    once.reset();
    watched.reset();
    XClientFixture::TearDown();
  }
  QByteArray displayName() const { return x.display().toLocal8Bit(); }
  platform::WindowId look(const QString &caption) { return watched->findOtherWindow({caption}); }

  std::unique_ptr<platform::WindowSystem> watched, once;
  std::unique_ptr<OtherWindows> others;
};

struct Placement {
  bool mapped;
  const char *what;
};
const Placement kPlacements[] = {{true, "managed"}, {false, "withdrawn"}};

} // namespace

TEST_F(WindowWatch, AWindowThatComesLaterIsFound) {
  struct Case {
    QByteArray stored;
    Kind kind;
    QString caption;
  };
  const Case cases[] = {
      {"Later \xC3\xA0 la carte \xE2\x82\xAC", Kind::NetWmName, QStringLiteral("Later à la carte €")},
      {"Later caf\xE9", Kind::Latin1WmName, QStringLiteral("Later café")},
  };
  for (const Placement &p : kPlacements)
    for (const Case &c : cases) {
      const QByteArray stored = c.stored + " " + p.what;
      const QString caption = c.caption + " " + QString::fromLatin1(p.what);
      EXPECT_EQ(look(caption), 0u);
      const xcb_window_t w = others->addNamed(stored, c.kind, p.mapped);
      EXPECT_EQ(look(caption), w) << p.what << " " << stored.toStdString();
    }
}

TEST_F(WindowWatch, ARenameIsSeenByTheNextLook) {
  for (const Placement &p : kPlacements) {
    SCOPED_TRACE(p.what);
    const xcb_window_t w = others->addNamed("Before", Kind::NetWmName, p.mapped);
    EXPECT_EQ(look(QStringLiteral("Before")), w);
    others->rename(w, "After", Kind::NetWmName);
    EXPECT_EQ(look(QStringLiteral("After")), w);
    EXPECT_EQ(look(QStringLiteral("Before")), 0u);
    // The UTF-8 name still wins over the plain one...
    others->rename(w, "Plain \xE9", Kind::Latin1WmName);
    EXPECT_EQ(look(QStringLiteral("After")), w);
    EXPECT_EQ(look(QStringLiteral("Plain é")), 0u);
    // ...until it is taken away.
    others->removeNetWmName(w);
    EXPECT_EQ(look(QStringLiteral("Plain é")), w);
    EXPECT_EQ(look(QStringLiteral("After")), 0u);
    others->destroy(w);
  }
}

TEST_F(WindowWatch, AClosedWindowIsNoLongerFound) {
  for (const Placement &p : kPlacements) {
    SCOPED_TRACE(p.what);
    const xcb_window_t w = others->addNamed("Closing soon", Kind::NetWmName, p.mapped);
    EXPECT_EQ(look(QStringLiteral("Closing soon")), w);
    others->destroy(w);
    EXPECT_EQ(look(QStringLiteral("Closing soon")), 0u);
  }
  // One that comes and goes between two looks is never seen.
  const xcb_window_t brief = others->addNamed("Brief", Kind::NetWmName, false);
  others->destroy(brief);
  EXPECT_EQ(look(QStringLiteral("Brief")), 0u);
  EXPECT_EQ(look(QStringLiteral("Another program's window 7")),
            once->findOtherWindow({QStringLiteral("Another program's window 7")}));
}

TEST_F(WindowWatch, AWindowWithdrawnAndShownAgainIsFoundThroughout) {
  const xcb_window_t w = others->addNamed("In and out", Kind::NetWmName, true);
  EXPECT_EQ(look(QStringLiteral("In and out")), w);
  ASSERT_TRUE(others->withdraw(w)) << "the window manager never let go of the window";
  EXPECT_EQ(look(QStringLiteral("In and out")), w);
  ASSERT_TRUE(others->map(w)) << "the window manager never took the window back";
  EXPECT_EQ(look(QStringLiteral("In and out")), w);
  EXPECT_EQ(once->findOtherWindow({QStringLiteral("In and out")}), w);
}

TEST_F(WindowWatch, AFloodOfWindowsComingAndGoingWhileLooking) {
  // Another program opens, renames and closes windows as fast as the display
  // takes them while this one keeps looking: some are gone before their names
  // are asked, some are renamed while the view catches up.
  constexpr int kWindows = 1500;
  const auto caption = [](int k) { return QStringLiteral("Flood %1").arg(k); };
  std::vector<xcb_window_t> made(kWindows);
  std::vector<bool> alive(kWindows, false), renamed(kWindows, false), mapped(kWindows, false);
  std::atomic<bool> done{false};
  OtherWindows flood(displayName().constData());
  std::thread program([&] {
    for (int k = 0; k < kWindows; ++k) {
      mapped[k] = k % 50 == 0;
      made[k] = flood.addNamed(caption(k).toUtf8(), k % 2 ? Kind::NetWmName : Kind::Latin1WmName, mapped[k]);
      alive[k] = true;
      if (k % 3 == 1) {
        flood.destroy(made[k - 1]);
        alive[k - 1] = false;
      }
      if (k % 7 == 0) {
        flood.rename(made[k], (caption(k) + " renamed").toUtf8(), Kind::NetWmName);
        renamed[k] = true;
      }
    }
    done = true;
  });
  int looks = 0;
  while (!done) {
    look(caption(looks % kWindows));
    QApplication::processEvents();
    ++looks;
  }
  program.join();
  EXPECT_GT(looks, 0);

  for (int k = 0; k < kWindows; ++k) {
    const QString shown = renamed[k] ? caption(k) + " renamed" : caption(k);
    const platform::WindowId found = look(shown);
    if (!alive[k]) {
      EXPECT_EQ(found, 0u) << "closed: " << k;
    } else {
      EXPECT_EQ(found, made[k]) << (mapped[k] ? "managed: " : "withdrawn: ") << k;
    }
    if (renamed[k]) {
      EXPECT_EQ(look(caption(k)), 0u) << "old name: " << k;
    }
  }
  EXPECT_EQ(look(caption(kWindows - 1)), once->findOtherWindow({caption(kWindows - 1)}));
}
