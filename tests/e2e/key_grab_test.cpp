// The activation key pressed for the user through a real X server: a
// grabbed key comes back to the grab, down and up.

#include "support/x_client_fixture.h"

#include "platform/x11/key_grab.h"

#include <QTest>

#include <vector>

namespace {
class ActivationKey : public XClientFixture {};
} // namespace

TEST_F(ActivationKey, APressForTheUserComesBackThroughTheGrab) {
  const auto keys = platform::createX11KeyGrab();
  std::vector<bool> told;
  keys->setHandler([&told](bool down) { told.push_back(down); });
  ASSERT_TRUE(keys->grab(9)) << "F9 is taken on a fresh display";
  keys->press(9);
  EXPECT_TRUE(QTest::qWaitFor([&told] { return told.size() >= 2; }, 5000)) << "the press did not come back";
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  keys->release(9);
}
