/*
 * Checks ActivationKey against FakeKeyGrab: arming grabs only the chosen key and releases the
 * previous one. A key held by another program is refused, and the old key is still given up. The
 * tests also cover the key names used in the message.
 */
#include "activation/activation_key.h"
#include "support/fake_key_grab.h"

#include <gtest/gtest.h>

TEST(ActivationKey, WatchesOnlyTheChosenKeyAndGivesTheOldOneBackAtOnce) {
  FakeKeyGrab keys;
  ActivationKey hook(keys);
  int releases = 0;
  hook.setOnKeyUp([&] { ++releases; });

  EXPECT_TRUE(hook.armKey(5));
  EXPECT_EQ(keys.grabbed, std::set<int>{5});
  // A grabbed key, when typed, reaches the setOnKeyUp callback once. type returns false for a key
  // nobody grabbed.
  EXPECT_TRUE(keys.type(5));
  EXPECT_EQ(releases, 1);

  EXPECT_TRUE(hook.armKey(9));
  EXPECT_EQ(keys.grabbed, std::set<int>{9});
  EXPECT_FALSE(keys.type(5)) << "F5 must reach other programs again";
  EXPECT_TRUE(keys.type(9));
  EXPECT_EQ(releases, 2);

  EXPECT_TRUE(hook.armKey(9)); // the same choice again keeps the key
  EXPECT_EQ(keys.grabbed, std::set<int>{9});
  EXPECT_EQ(hook.watchedKey(), 9);
}

TEST(ActivationKey, NoneAndValuesOutsideTheKeysWatchNothing) {
  for (std::int16_t none : {1, 0, 13, -4}) {
    FakeKeyGrab keys;
    ActivationKey hook(keys);
    ASSERT_TRUE(hook.armKey(7));
    // Arming any of these still reports true, yet drops key 7 and leaves watchedKey at 0.
    EXPECT_TRUE(hook.armKey(none)) << none;
    EXPECT_TRUE(keys.grabbed.empty()) << none;
    EXPECT_EQ(hook.watchedKey(), 0) << none;
  }
}

TEST(ActivationKey, AKeyHeldByAnotherProgramIsReportedAndNothingIsWatched) {
  FakeKeyGrab keys;
  keys.heldElsewhere = {8};
  ActivationKey hook(keys);
  ASSERT_TRUE(hook.armKey(6));
  EXPECT_FALSE(hook.armKey(8));
  EXPECT_TRUE(keys.grabbed.empty()) << "the old key is given back even so";
  EXPECT_EQ(hook.watchedKey(), 0);
  // A refusal is not remembered: each armKey asks the grab again, so clearing heldElsewhere lets
  // the next attempt succeed.
  EXPECT_FALSE(hook.armKey(8)); // tried again when chosen again
  keys.heldElsewhere.clear();
  EXPECT_TRUE(hook.armKey(8));
  EXPECT_EQ(keys.grabbed, std::set<int>{8});
}

TEST(ActivationKey, ItsOwnPressComesBackThroughTheHook) {
  FakeKeyGrab keys;
  ActivationKey hook(keys);
  int releases = 0;
  hook.setOnKeyUp([&] { ++releases; });
  hook.armKey(12);
  // The press goes out through the grab, and the release of the grabbed key comes back through the
  // same callback.
  hook.pressKey(12);
  EXPECT_EQ(keys.pressed, std::vector<int>{12});
  EXPECT_EQ(releases, 1);
}

TEST(ActivationKey, TheMessageNamesTheKey) {
  EXPECT_EQ(functionKeyName(2), "F2");
  EXPECT_EQ(functionKeyName(12), "F12");
  EXPECT_EQ(functionKeyName(1), "");
  EXPECT_TRUE(keyInUseMessage(7).contains("F7 "));
}
